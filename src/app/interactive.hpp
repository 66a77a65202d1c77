// The interactive program on the real terminal. Returns the exit status; a
// FatalIoError leaves through the caller after the terminal is put back.
#pragma once

namespace fd {

int runInteractive();

}  // namespace fd
