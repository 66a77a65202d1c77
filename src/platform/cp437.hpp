// Code page 437, the character set of the text screen, and UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fd {

// UTF-8 text of one code page 437 character (0 and 32 as a blank).
const char* cp437ToUtf8(std::uint8_t ch);
// The code page 437 code of a Unicode code point, if it has one.
std::optional<std::uint8_t> unicodeToCp437(char32_t cp);

}  // namespace fd
