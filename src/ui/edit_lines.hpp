// The text editor's line buffer and its file: at most EDIT_MAX_LINES lines
// of exactly EDIT_LINE_LENGTH characters, blank-padded, are edited. What the
// editor does not show, the characters of a line after EDIT_LINE_LENGTH and
// the lines after EDIT_MAX_LINES, is kept aside and written back unchanged.
// Reading accepts LF or CR LF line ends; writing ends every line with CR LF
// and goes through a temporary file, so a failed save leaves the old file as
// it was.
#pragma once

#include <string>
#include <vector>

namespace fd {

inline constexpr std::size_t EDIT_MAX_LINES = 1001;
inline constexpr std::size_t EDIT_LINE_LENGTH = 80;

using EditLines = std::vector<std::string>;

struct EditFile {
    EditLines lines;                 // the edited part, EDIT_LINE_LENGTH characters each
    std::vector<std::string> tails;  // tails[k]: line k's characters after that (mostly none)
    std::vector<std::string> rest;   // the lines after line EDIT_MAX_LINES, as read
};

// The file split into what is edited and what is kept aside. An empty file
// gives one blank line, so that there is always a line to stand on. Raises
// FatalIoError when the file cannot be opened or is not a regular file.
EditFile readEditFile(const std::string& path);
// Every line, its kept tail after it, less trailing blanks and ended by CR
// LF, then the lines kept aside. Raises FatalIoError (the old file is then
// untouched).
void writeEditFile(const std::string& path, const EditFile& file);

}  // namespace fd
