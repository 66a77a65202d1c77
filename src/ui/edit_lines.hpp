// The text editor's line buffer and its file: at most EDIT_MAX_LINES lines
// of exactly EDIT_LINE_LENGTH characters, blank-padded. Reading accepts LF
// or CR LF line ends; writing ends every line with CR LF and goes through a
// temporary file, so a failed save leaves the old file as it was.
#pragma once

#include <string>
#include <vector>

namespace fd {

inline constexpr std::size_t EDIT_MAX_LINES = 1001;
inline constexpr std::size_t EDIT_LINE_LENGTH = 80;

using EditLines = std::vector<std::string>;

// The first EDIT_MAX_LINES lines of the file, each cut or padded to
// EDIT_LINE_LENGTH. An empty file gives one blank line, so that there is
// always a line to stand on. Raises FatalIoError when the file cannot be
// opened.
EditLines readEditLines(const std::string& path);
// Every line less its trailing blanks, ended by CR LF. Raises FatalIoError
// (the old file is then untouched).
void writeEditLines(const std::string& path, const EditLines& lines);

}  // namespace fd
