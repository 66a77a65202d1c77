// The command line of fluxdesk: the interactive program, or one of the
// headless modes for scripts. Returns the exit status.
#pragma once

namespace fd {

int runCommandLine(int argc, char** argv);

}  // namespace fd
