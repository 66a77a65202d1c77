// INPUTCHR: one line typed key by key into a fixed-length, blank-padded text
// field, echoed in a window from the window cursor on. It knows ESC, unlike
// the typed prompts. Also the cell writer that the file dialog shares with it.
#pragma once

#include <cstddef>
#include <string>

#include "ui/windows.hpp"

namespace fd {

// Writes one character into the window's inner cell (row, col) in the
// window's attribute, blanks included; a cell outside the window is not
// shown. Then the window cursor goes to (row, col + 1) when that is inside.
void echoCell(Windows& w, int window, int row, int col, char ch);

// The cells from column col to the window's right edge.
std::size_t roomInRow(Windows& w, int window, int col);

// Reads the line into text (length L, blank-padded). Returns true when the
// user pressed ESC (text is then all blanks), false for Enter. At most L
// characters are typed, and no more than fit from the start to the
// window's right edge; further keys beep.
bool INPUTCHR(Windows& w, int window, std::string& text, std::size_t L = 80);

// Console::readLine at the window cursor, with at most maxLen characters
// and no more than fit before the window's right edge.
std::string readWindowLine(Windows& w, int window, std::size_t maxLen);

}  // namespace fd
