#include "plots/legend_text.hpp"

#include <gtest/gtest.h>

namespace fd {
namespace {

TEST(LegendText, ValuesKeepTheirLeadingBlanksAndLoseTheTrailingOnes) {
    EXPECT_EQ(legendValue(0.5f), "  0.500");
    EXPECT_EQ(legendValue(123.0f), "   123.");
    EXPECT_EQ(legendValue(0.01234f), "  0.123E-01");
    EXPECT_EQ(legendValue(0.0f), "   0.00");
    EXPECT_EQ(legendRow(0.5f, 0.75f), "   0.500 ...  0.750");
}

}  // namespace
}  // namespace fd
