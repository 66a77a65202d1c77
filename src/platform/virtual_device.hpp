// The console device of the tests: the same screen model, a scripted key
// queue and a virtual clock. A blocking read with no key left fails the test
// at once (KeyScriptExhausted) instead of hanging; a poll advances the clock
// by one millisecond, so a script can let a loop run for a while with
// wait(seconds) before its next key.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device.hpp"

namespace fd {

class KeyScriptExhausted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VirtualDevice : public Device {
public:
    explicit VirtualDevice(bool colour = true) : colour_(colour) {}

    // Script: keys are taken in order; a pause lets the virtual clock run on
    // before the next key becomes available.
    VirtualDevice& key(int code) { return push({code, false}); }
    VirtualDevice& ext(int scan) { return push({scan, true}); }
    VirtualDevice& text(std::string_view chars);  // one key per character
    VirtualDevice& pause(double seconds);

    std::size_t keysLeft() const { return script_.size(); }
    int beeps() const { return beeps_; }
    int flushes() const { return flushes_; }

    // The 25 rows as UTF-8 text (code page 437 mapped), trailing blanks kept.
    std::vector<std::string> dump() const;
    std::string row(int r) const;
    // Text of columns c0..c1 of row r.
    std::string text(int r, int c0, int c1) const;
    std::uint8_t attr(int r, int c) const { return screen_.at(r, c).attr; }

    Screen& screen() override { return screen_; }
    void flush(bool) override { ++flushes_; }
    std::optional<PcKey> readKey(int timeoutMs) override;
    void beep() override { ++beeps_; }
    bool colour() const override { return colour_; }
    long long nowMs() override { return now_; }

private:
    struct Item {
        PcKey key;
        long long pauseMs = 0;  // > 0: a pause, not a key
    };
    VirtualDevice& push(PcKey k) {
        script_.push_back({k, 0});
        return *this;
    }

    Screen screen_;
    std::deque<Item> script_;
    long long now_ = 0;
    long long readyAt_ = 0;  // the next key is available from this time on
    int beeps_ = 0, flushes_ = 0;
    bool colour_;
};

}  // namespace fd
