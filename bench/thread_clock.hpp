// CPU time of the calling thread (user and system) in microseconds. A
// sample timed with it does not grow while the thread waits for a processor,
// so the ratios of the benchmarks hold on a busy machine too.
#pragma once

#include <ctime>

namespace fdbench {

inline double threadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

}  // namespace fdbench
