// The console device behind the text screen: the screen model, the
// keyboard, the speaker and the clock. Two implementations: the real
// terminal and the virtual console of the tests.
#pragma once

#include <optional>

#include "platform/screen.hpp"

namespace fd {

// A key as the PC keyboard reports it: a character code, or (extended) the
// scan code of a key without a character (Up = 72, F2 = 60, ...).
struct PcKey {
    int code = 0;
    bool extended = false;
    friend bool operator==(const PcKey&, const PcKey&) = default;
};

class Device {
public:
    virtual ~Device() = default;

    // The model every drawing routine writes into.
    virtual Screen& screen() = 0;

    // Shows the model. A flush that is not forced may be deferred (the
    // terminal sends at most every few tens of milliseconds); every wait for
    // a key flushes first.
    virtual void flush(bool force) = 0;

    // The next key: timeoutMs < 0 waits as long as it takes, 0 only polls.
    // Empty when the time ran out.
    virtual std::optional<PcKey> readKey(int timeoutMs) = 0;

    virtual void beep() = 0;

    // False on a monochrome display (NO_COLOR or a terminal without colour).
    virtual bool colour() const = 0;

    // Monotonic clock in milliseconds (virtual in the tests).
    virtual long long nowMs() = 0;

    // Hands the terminal to another program (the user's screen and settings
    // come back) and takes it again afterwards, repainting everything. A
    // device without a real terminal has nothing to hand over.
    virtual void suspend() {}
    virtual void resume() {}
};

}  // namespace fd
