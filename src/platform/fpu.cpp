#include "platform/fpu.hpp"

#if defined(__x86_64__) || defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace fd {

void enableFlushToZero() {
#if defined(__x86_64__) || defined(__SSE2__)
    constexpr unsigned FTZ = 0x8000, DAZ = 0x0040;
    _mm_setcsr(_mm_getcsr() | FTZ | DAZ);
#elif defined(__aarch64__)
    unsigned long fpcr;
    __asm__ volatile("mrs %0, fpcr" : "=r"(fpcr));
    fpcr |= 1ul << 24;  // FZ
    __asm__ volatile("msr fpcr, %0" : : "r"(fpcr));
#endif
}

}  // namespace fd
