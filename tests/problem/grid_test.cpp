#include "problem/grid.hpp"

#include <gtest/gtest.h>

namespace fd {
namespace {

void expectNodes(const Line& a, int first, std::initializer_list<float> want) {
    int i = first;
    for (float w : want) {
        EXPECT_NEAR(a(i), w, 1e-6f) << "node " << i;
        ++i;
    }
}

TEST(Grid, UniformBlockOfFive) {
    Line a{};
    GRID1(a, 48, 0.0f, 0.5f, 2, 6);
    expectNodes(a, 2, {0.05f, 0.15f, 0.25f, 0.35f, 0.45f});
    EXPECT_EQ(a(1), 0.0f);  // outside the block: untouched
    EXPECT_EQ(a(7), 0.0f);
}

TEST(Grid, ExpandingBlock) {
    const struct {
        float ratio;
        std::initializer_list<float> want;
    } cases[] = {
        {2.0f, {0.022222f, 0.111111f, 0.288889f, 0.644444f}},
        {0.5f, {0.355556f, 0.711111f, 0.888889f, 0.977778f}},
        {1.0f, {0.125f, 0.375f, 0.625f, 0.875f}},
    };
    for (const auto& c : cases) {
        Line a{};
        a.fill(-9.0f);
        float r = c.ratio;
        GRID2(a, 48, 0.0f, 1.0f, 3, 6, r);
        expectNodes(a, 3, c.want);
        EXPECT_EQ(a(2), -9.0f);
        EXPECT_EQ(a(7), -9.0f);
        EXPECT_EQ(r, c.ratio);
    }
}

TEST(Grid, RatioIsClampedInPlace) {
    const struct {
        float given, clampedTo;
    } cases[] = {{0.01f, 0.1f}, {0.05f, 0.1f}, {9.0f, 5.0f}, {7.0f, 5.0f}};
    for (const auto& c : cases) {
        Line a{}, b{};
        float r = c.given, rc = c.clampedTo;
        GRID2(a, 48, 0.0f, 1.0f, 2, 9, r);
        GRID2(b, 48, 0.0f, 1.0f, 2, 9, rc);
        EXPECT_EQ(r, c.clampedTo);
        EXPECT_EQ(a.v, b.v);
    }
}

TEST(Grid, SingleNodeBlock) {
    for (float ratio : {2.0f, 0.5f, 1.0f}) {
        Line a{};
        float r = ratio;
        GRID2(a, 48, 1.0f, 3.0f, 4, 4, r);
        EXPECT_NEAR(a(4), 1.0f + 3.0f / (1.0f + ratio), 1e-6f) << ratio;
    }
    Line a{};
    GRID1(a, 48, 1.0f, 3.0f, 4, 4);
    EXPECT_EQ(a(4), 2.5f);
}

}  // namespace
}  // namespace fd
