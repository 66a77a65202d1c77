#include "platform/fpu.hpp"

#include <gtest/gtest.h>

namespace fd {
namespace {

// Once set, a product below the smallest normal float is stored as zero.
TEST(Fpu, UnderflowGivesZero) {
    enableFlushToZero();
    volatile float a = 1.0e-30f, b = 1.0e-10f;
    const float product = a * b;  // 1e-40 would be a denormal
    EXPECT_EQ(product, 0.0f);
}

}  // namespace
}  // namespace fd
