// When a run has stopped improving: the lowest largest normalised residual
// of a time step and the iteration that reached it. A time step has stalled
// when that lowest has not been beaten for max(200, 10 % of ITER)
// iterations, the residual still above SORMAX (the caller tests that).
// Residuals of either precision are held as double, which keeps a
// single-precision one exactly.
#pragma once

#include <limits>

namespace fd {

class StallWatch {
public:
    // A fresh time step: no lowest yet.
    void reset() { *this = StallWatch(); }

    // After iteration ITER, whose largest normalised residual is R: true
    // when no iteration since lowestAt() has gone below lowest().
    bool stalled(int ITER, double R) {
        if (R < lowest_) {
            lowest_ = R;
            lowestAt_ = ITER;
        }
        const int window = ITER / 10 > 200 ? ITER / 10 : 200;
        return ITER - lowestAt_ >= window;
    }

    double lowest() const { return lowest_; }
    int lowestAt() const { return lowestAt_; }

private:
    double lowest_ = std::numeric_limits<double>::infinity();
    int lowestAt_ = 0;
};

}  // namespace fd
