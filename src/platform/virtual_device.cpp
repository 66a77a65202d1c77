#include "platform/virtual_device.hpp"

#include <cmath>

#include "platform/cp437.hpp"

namespace fd {

VirtualDevice& VirtualDevice::text(std::string_view chars) {
    for (unsigned char c : chars) key(c);
    return *this;
}

VirtualDevice& VirtualDevice::pause(double seconds) {
    script_.push_back({{}, static_cast<long long>(std::llround(seconds * 1000.0))});
    return *this;
}

VirtualDevice& VirtualDevice::resize(int cols, int rows) {
    Item item;
    item.cols = cols;
    item.rows = rows;
    script_.push_back(item);
    return *this;
}

std::optional<PcKey> VirtualDevice::readKey(int timeoutMs) {
    flush(true);
    const long long deadline = timeoutMs < 0 ? -1 : now_ + timeoutMs;
    for (;;) {
        // Turn leading pauses into the time from which the next key is ready.
        while (!script_.empty() && script_.front().pauseMs > 0) {
            readyAt_ = std::max(readyAt_, now_) + script_.front().pauseMs;
            script_.pop_front();
        }
        if (!script_.empty() && readyAt_ <= now_ && script_.front().cols > 0) {
            graphics_.cols = script_.front().cols;
            graphics_.rows = script_.front().rows;
            graphics_.pixelWidth = graphics_.cols * 8;
            graphics_.pixelHeight = graphics_.rows * 16;
            script_.pop_front();
            if (graphicsOn_) return std::nullopt;
            continue;
        }
        if (!script_.empty() && readyAt_ <= now_) {
            PcKey k = script_.front().key;
            script_.pop_front();
            if (timeoutMs == 0) ++now_;
            return k;
        }
        if (script_.empty() && timeoutMs < 0)
            throw KeyScriptExhausted("the key script ran out while the program waited for a key");
        if (timeoutMs == 0) {
            ++now_;  // a poll takes a moment of virtual time
            return std::nullopt;
        }
        // Wait: until the next key is ready or the time limit, whichever first.
        long long wake = script_.empty() ? deadline : readyAt_;
        if (deadline >= 0 && wake > deadline) wake = deadline;
        now_ = std::max(now_, wake);
        if (deadline >= 0 && now_ >= deadline && (script_.empty() || readyAt_ > now_))
            return std::nullopt;
    }
}

std::string VirtualDevice::row(int r) const { return text(r, 0, SCREEN_COLS - 1); }

std::string VirtualDevice::text(int r, int c0, int c1) const {
    std::string s;
    for (int c = c0; c <= c1; ++c) s += cp437ToUtf8(screen_.at(r, c).ch);
    return s;
}

std::vector<std::string> VirtualDevice::dump() const {
    std::vector<std::string> rows;
    for (int r = 0; r < SCREEN_ROWS; ++r) rows.push_back(row(r));
    return rows;
}

}  // namespace fd
