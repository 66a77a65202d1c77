// EDITFILE: a small full-screen editor for an existing text file, shown in
// a framed window of 23 rows by 78 columns. It changes characters inside
// the lines read and never adds, splits, joins or removes a line, so the
// saved file has as many lines as were read. Lines 1 to 1001 and their
// first 80 characters are edited; the rest is kept and saved unchanged.
// F2 saves and leaves, ESC leaves without writing. Line L is
// 0-based: lines[L] is the line under the cursor.
#pragma once

#include <string>

#include "ui/edit_lines.hpp"
#include "ui/windows.hpp"

namespace fd {

inline constexpr int EDIT_LAST_ROW = 22;  // the window shows rows 0..22

// False when the file could not be opened: a message said why and nothing
// was edited. True when the user left the editor (with or without saving).
bool EDITFILE(Windows& w, const std::string& path, int window);

// Puts ch into lines[L] at the window cursor's column, shifting the rest
// right (the 80th character drops off), redraws and moves the cursor on.
void INSERT(Windows& w, int window, EditLines& lines, int L, char ch);
// Mode 0 (Del) removes the character under the cursor; mode 1 (Backspace)
// removes the one before it when the cursor is inside the text, and moves
// the cursor one column left in any case except at column 0.
void DELETE(Windows& w, int window, EditLines& lines, int L, int mode);
// Direction -1 scrolls the window down a row and draws lines[L] in row 0;
// +1 scrolls it up a row and draws lines[L] in lastRow.
void PUSH_LINE(Windows& w, int window, const EditLines& lines, int L, int direction, int lastRow);

}  // namespace fd
