// Opening a file to read it whole: it must be a regular file, so that a
// folder or a device under the name is reported as what it is instead of as
// an empty or short file.
#pragma once

#include <fstream>
#include <string>

namespace fd {

// Opens path for binary reading; raises FatalIoError naming routine and
// path when it cannot be opened or is not a regular file.
void openRegularFile(std::ifstream& in, const std::string& path, const char* routine);

}  // namespace fd
