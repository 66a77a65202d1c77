#include "platform/interrupt.hpp"

#include <csignal>

namespace fd {

namespace {

volatile std::sig_atomic_t interrupted = 0;
struct sigaction previous {};

extern "C" void onInterrupt(int) { interrupted = 1; }

}  // namespace

InterruptFlag::InterruptFlag() {
    interrupted = 0;
    struct sigaction sa {};
    sa.sa_handler = onInterrupt;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, &previous);
}

InterruptFlag::~InterruptFlag() { sigaction(SIGINT, &previous, nullptr); }

bool InterruptFlag::raised() const { return interrupted != 0; }

}  // namespace fd
