// The console device on the real terminal (standard input and output).
//
// Construction takes the terminal: the alternate screen (the user's screen
// stays untouched behind it), raw mode, autowrap off, and handlers that put
// everything back if the process is ended by a signal or a crash. close()
// or the destructor puts it back on a normal way out; both are idempotent,
// so main() can let the destructor run while a FatalIoError unwinds and
// print the message afterwards, on the user's screen:
//
//     try {
//         TerminalDevice term;
//         run(term);
//     } catch (const FatalIoError& e) {
//         std::fprintf(stderr, "%s\n", e.message().c_str());
//         return 1;
//     }
//
// suspend() / resume() hand the terminal to a child program and back.
// Ctrl-C, Ctrl-Z and Ctrl-\ are keys (codes 3, 26, 28), not signals; a
// SIGINT sent from outside still restores the terminal and ends the program.
// While the terminal is smaller than 80 x 25 a request to enlarge it is
// shown instead of the screen, and keys typed meanwhile are dropped: the
// user cannot see what they would do.
#pragma once

#include <termios.h>

#include <deque>
#include <string>

#include "platform/device.hpp"
#include "platform/flush_limiter.hpp"
#include "platform/key_decoder.hpp"
#include "platform/renderer.hpp"

namespace fd {

class TerminalDevice : public Device {
public:
    // FatalIoError when standard input or output is not a terminal.
    TerminalDevice();
    ~TerminalDevice() override;
    TerminalDevice(const TerminalDevice&) = delete;
    TerminalDevice& operator=(const TerminalDevice&) = delete;

    // Gives the terminal back to the user for good.
    void close();

    Screen& screen() override { return screen_; }
    void flush(bool force) override;
    std::optional<PcKey> readKey(int timeoutMs) override;
    void beep() override { bellPending_ = true; }
    bool colour() const override { return colour_; }
    long long nowMs() override;
    void suspend() override;
    void resume() override;

private:
    void enter();
    void leave();
    void send(std::string_view bytes);
    void waitForInput(int waitMs);
    void readInput(std::vector<KeyEvent>& events);
    void onResize();

    Screen screen_;
    bool colour_;
    Renderer renderer_;
    KeyDecoder decoder_;
    FlushLimiter limiter_;
    std::deque<PcKey> keys_;
    std::string out_;
    termios original_{};
    int resizePipe_[2] = {-1, -1};
    bool open_ = false, suspended_ = false, tooSmall_ = false, bellPending_ = false;
};

}  // namespace fd
