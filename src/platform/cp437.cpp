#include "platform/cp437.hpp"

#include <array>
#include <string_view>

namespace fd {

namespace {

// Glyphs of codes 0..31 and 127..255; 32..126 are ASCII.
constexpr std::array<const char*, 32> LOW = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼"};

constexpr std::array<const char*, 129> HIGH = {
    "⌂",
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00a0"};

// Codes 32..126 as NUL-terminated one-character strings.
constexpr std::array<std::array<char, 2>, 95> ASCII = [] {
    std::array<std::array<char, 2>, 95> a{};
    for (int k = 0; k < 95; ++k) a[static_cast<std::size_t>(k)] = {static_cast<char>(32 + k), 0};
    return a;
}();

char32_t decode(std::string_view s) {
    auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[k])); };
    if (s.size() == 1) return b(0);
    if (s.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (s.size() == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

}  // namespace

const char* cp437ToUtf8(std::uint8_t ch) {
    if (ch < 32) return LOW[ch];
    if (ch >= 127) return HIGH[static_cast<std::size_t>(ch - 127)];
    return ASCII[static_cast<std::size_t>(ch - 32)].data();
}

std::optional<std::uint8_t> unicodeToCp437(char32_t cp) {
    if (cp >= 32 && cp < 127) return static_cast<std::uint8_t>(cp);
    for (int k = 1; k < 32; ++k)
        if (decode(LOW[static_cast<std::size_t>(k)]) == cp) return static_cast<std::uint8_t>(k);
    for (int k = 0; k < 129; ++k)
        if (decode(HIGH[static_cast<std::size_t>(k)]) == cp) return static_cast<std::uint8_t>(127 + k);
    return std::nullopt;
}

}  // namespace fd
