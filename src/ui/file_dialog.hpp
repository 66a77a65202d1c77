// FILE: the one-line file name dialogue. The user types a name, or presses
// F5 to pick one from the directory listing (SELECTFILE). A name without a
// "." that names no file gets the default extension.
#pragma once

#include <string>
#include <string_view>

#include "ui/windows.hpp"

namespace fd {

inline constexpr std::size_t FILE_NAME_MAX = 41;  // characters typed at most

// name in: the default shown in brackets (blank: none); it is not used when
// the user presses Enter without typing. name out: the chosen name (no
// trailing blanks), or empty when the user cancelled; exists is then left
// as it was. Typed blanks are shown but not kept in the name; Backspace
// takes back the last typed character, blank or not.
void FILE(Windows& w, std::string& name, std::string_view extension, std::string_view pattern,
          bool& exists, int window, int listWindow);

}  // namespace fd
