// The terminal device itself: raw mode, window size and writing, on file
// descriptors. Failures to write are FatalIoError.
#pragma once

#include <termios.h>

#include <string_view>

namespace fd {

struct WindowSize {
    int cols = 0, rows = 0;
    int pixelWidth = 0, pixelHeight = 0;  // 0 when the terminal does not tell
};

// Settings for raw input: every byte as it comes, no echo, no signals from
// Ctrl-C / Ctrl-Z / Ctrl-\ (they are keys), no flow control, no output
// translation (LF moves down only).
termios rawSettings(const termios& original);

// The terminal's size; 0 x 0 when it cannot be told.
WindowSize windowSize(int fd);

// Writes all of data, retrying after interruptions.
void writeAll(int fd, std::string_view data);

}  // namespace fd
