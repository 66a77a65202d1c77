// How often frames go to the terminal: a forced flush always, otherwise at
// most one frame every INTERVAL_MS, so a loop that redraws thousands of
// times a second spends its time computing, not painting. Times come from
// the caller's monotonic clock.
#pragma once

namespace fd {

class FlushLimiter {
public:
    static constexpr int INTERVAL_MS = 30;

    // True when a frame may be sent at nowMs; a frame allowed counts as sent.
    bool allow(long long nowMs, bool force) {
        if (!force && sent_ && nowMs - lastMs_ < INTERVAL_MS) return false;
        sent_ = true;
        lastMs_ = nowMs;
        return true;
    }

private:
    bool sent_ = false;
    long long lastMs_ = 0;
};

}  // namespace fd
