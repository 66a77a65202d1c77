// A time step has stalled once its largest residual has not gone below the
// lowest for max(200, ITER / 10) iterations: an equal value is no new
// lowest, and a new lowest starts the count again.
#include "solver/stall_watch.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace fd {
namespace {

// The first iteration at which the watch says stalled, residuals given by
// r(ITER); 0 when none within last.
int firstStall(const std::function<float(int)>& r, int last) {
    StallWatch w;
    for (int it = 1; it <= last; ++it)
        if (w.stalled(it, r(it))) return it;
    return 0;
}

TEST(StallWatch, WaitsTwoHundredIterationsOrATenthOfTheRun) {
    const struct {
        const char* name;
        std::function<float(int)> r;
        int stall;
    } cases[] = {
        {"flat from the start", [](int) { return 1e-3f; }, 201},
        {"falling until 1000", [](int it) { return it <= 1000 ? 1.0f / it : 1.0f; }, 1200},
        // 3333 - 3000 = 333 = 3333 / 10
        {"falling until 3000", [](int it) { return it <= 3000 ? 1.0f / it : 1.0f; }, 3333},
        {"always falling", [](int it) { return 1.0f / it; }, 0},
        {"a new lowest every 199", [](int it) { return 1.0f / static_cast<float>(it / 199 + 1); },
         0},
    };
    for (const auto& k : cases) EXPECT_EQ(firstStall(k.r, 5000), k.stall) << k.name;
}

TEST(StallWatch, RemembersTheLowestAndWhereAndForgetsOnReset) {
    StallWatch w;
    for (int it = 1; it <= 50; ++it) w.stalled(it, it == 17 ? 0.5f : 1.0f);
    EXPECT_EQ(w.lowest(), 0.5f);
    EXPECT_EQ(w.lowestAt(), 17);
    w.reset();
    EXPECT_FALSE(w.stalled(1, 2.0f));
    EXPECT_EQ(w.lowest(), 2.0f);
    EXPECT_EQ(w.lowestAt(), 1);
}

}  // namespace
}  // namespace fd
