// fluxdesk --check: reads PROB.INP of the current directory, applies the
// grid-size check and prints a short summary of the problem, without the
// screens. Returns the exit status (1 when the grid is too large; a file
// that cannot be read raises FatalIoError).
#pragma once

#include <cstdio>
#include <string>

namespace fd {

int runCheck(const std::string& path, std::FILE* out, std::FILE* err);

}  // namespace fd
