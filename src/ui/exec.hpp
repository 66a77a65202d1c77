// EXEC: runs another program on the terminal and waits for it, after making
// sure that the command interpreter and the program can be found. The
// program is started with an argument vector, never through a shell, so no
// character of a file name can change what runs; the terminal is handed to
// it (normal screen, cooked mode, cursor on) and taken back afterwards. The
// caller repaints its windows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/windows.hpp"

namespace fd {

// The lister of text files: $PAGER split on blanks into words when it is
// set and not blank, else "less".
std::vector<std::string> listerCommand();

// command: the program and its own words; parameter: one more argument,
// whatever characters it holds (trailing blanks dropped). A missing
// interpreter ($SHELL, else /bin/sh) or program gives a message in the
// window and runs nothing. The program's exit status is not examined.
void EXEC(Windows& w, const std::vector<std::string>& command, std::string_view parameter,
          int window, const std::string& fallbackShell = "/bin/sh");

}  // namespace fd
