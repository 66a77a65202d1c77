// The operating system as the file dialogs and the program launcher need
// it: directories, files, environment, the PATH search and running another
// program. Paths are Linux paths ("/" separates directories).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fd {

class Device;

// The current directory, as an absolute path.
std::string currentDirectory();

// The ordinary files (and links to them) whose names match the pattern's
// last part (wildcard.hpp), with the pattern's directory part in front as
// written ("data/*.SAV" gives "data/PROB.SAV"), sorted by byte value. Empty
// when the directory cannot be read.
std::vector<std::string> listFiles(const std::string& pattern);

// True when the path names something that is not a directory.
bool fileExists(const std::string& path);

// The variable's value; empty when it is not set.
std::optional<std::string> environmentVariable(const std::string& name);

// The first "directory/name" along PATH that exists (an empty PATH entry is
// the current directory). A name with a "/" is not searched for.
std::optional<std::string> searchPath(const std::string& name);

// Runs the program argv[0] (found along PATH unless it holds a "/") with the
// argument vector as given, never through a shell, and waits for it. While
// it runs, Ctrl-C and Ctrl-\ reach only the child. Returns its exit status,
// 128 + the signal number when a signal ended it, 127 when it could not be
// started.
int runProgram(const std::vector<std::string>& argv);

// The same with the terminal handed over: the console is suspended for the
// child and resumed (repainted) afterwards.
int runProgramOnTerminal(const std::vector<std::string>& argv, Device& console);

}  // namespace fd
