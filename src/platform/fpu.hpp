// Floating-point mode of the program: an underflow gives zero and the
// program goes on (flush-to-zero, denormals-are-zero), set once at start.
#pragma once

namespace fd {

void enableFlushToZero();

}  // namespace fd
