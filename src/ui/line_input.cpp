#include "ui/line_input.hpp"

#include <algorithm>

namespace fd {

void echoCell(Windows& w, int window, int row, int col, char ch) {
    WinGeom g;
    if (w.WINGEOM(window, g) != WinStatus::Ok) return;
    if (row < 0 || row >= g.innerHeight() || col < 0 || col >= g.innerWidth()) return;
    w.console().screen().at(g.innerTop() + row, g.innerLeft() + col) =
        Cell{static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(g.attr)};
    w.WINCURS(window, row, col + 1);
}

std::size_t roomInRow(Windows& w, int window, int col) {
    WinGeom g;
    if (w.WINGEOM(window, g) != WinStatus::Ok) return 0;
    return static_cast<std::size_t>(std::max(0, g.innerWidth() - col));
}

std::string readWindowLine(Windows& w, int window, std::size_t maxLen) {
    int row = 0, col = 0;
    w.WINGETCUR(window, row, col);
    return w.console().readLine(std::min(maxLen, roomInRow(w, window, col)));
}

bool INPUTCHR(Windows& w, int window, std::string& text, std::size_t L) {
    Console& con = w.console();
    text.assign(L, ' ');
    std::size_t n = 0;
    int row = 0, start = 0;
    w.WINGETCUR(window, row, start);
    const std::size_t limit = std::min(L, roomInRow(w, window, start));
    for (;;) {
        const Key k = con.GETKEY();
        const int col = start + static_cast<int>(n);
        if (k.is(keycode::BACKSPACE, false)) {
            if (n == 0) continue;
            --n;
            echoCell(w, window, row, col - 1, ' ');
            w.WINCURS(window, row, col - 1);
            text[n] = ' ';
        } else if (k.cls == KC_ENTER) {
            return false;
        } else if (k.cls == KC_ESC) {
            text.assign(L, ' ');
            return true;
        } else if (k.cls != KC_PRINTABLE && k.cls != KC_NUMERIC) {
            con.BEEP();
        } else if (n < limit) {
            echoCell(w, window, row, col, static_cast<char>(k.code));
            text[n++] = static_cast<char>(k.code);
        } else {
            con.BEEP();
        }
    }
}

}  // namespace fd
