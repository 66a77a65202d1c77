// The lengths a study follows: named by their direction and place from the
// step, found again in runs that have more or fewer of them, and ordered by
// where the runs put them.
#include "app/study_lengths.hpp"

#include <gtest/gtest.h>

namespace fd {
namespace {

using Changes = std::vector<WallSignChange>;

TEST(StudyLengths, TheMainReattachmentStaysTheSameLengthWhateverComesBeforeOrAfter) {
    const Changes coarse = {{8.09f, true}};
    const Changes corner = {{0.17f, false}, {8.32f, true}};
    const Changes second = {{6.90f, true}, {12.25f, false}, {12.73f, true}};
    const LengthId main{true, 1};
    EXPECT_EQ(lengthOf(coarse, main), 8.09f);
    EXPECT_EQ(lengthOf(corner, main), 8.32f);
    EXPECT_EQ(lengthOf(second, main), 6.90f);
    EXPECT_EQ(lengthOf(corner, LengthId{false, 1}), 0.17f);
    EXPECT_EQ(lengthOf(second, LengthId{true, 2}), 12.73f);
    // The second bubble's separation is no corner eddy, with one or without.
    EXPECT_EQ(lengthOf(second, LengthId{false, 2}), 12.25f);
    EXPECT_FALSE(lengthOf(second, LengthId{false, 1}));
    const Changes both = {{0.20f, false}, {9.88f, true}, {14.1f, false}, {15.0f, true}};
    EXPECT_EQ(lengthOf(both, LengthId{false, 1}), 0.20f);
    EXPECT_EQ(lengthOf(both, main), 9.88f);
    EXPECT_EQ(lengthOf(both, LengthId{false, 2}), 14.1f);
    EXPECT_EQ(lengthOf(both, LengthId{true, 2}), 15.0f);
    EXPECT_FALSE(lengthOf(coarse, LengthId{false, 1}));
    EXPECT_EQ(lengthName(main), "reattachment");
    EXPECT_EQ(lengthName(LengthId{false, 1}), "separation");
    EXPECT_EQ(lengthName(LengthId{true, 2}), "reattachment 2");
    EXPECT_EQ(lengthName(LengthId{false, 2}), "separation 2");

    // Mean x: separation 0.17, reattachment (8.09 + 8.32 + 6.90) / 3,
    // separation 2 at 12.25, reattachment 2 at 12.73.
    const std::vector<LengthId> ids = studyLengths({coarse, corner, second});
    EXPECT_EQ(ids, (std::vector<LengthId>{{false, 1}, {true, 1}, {false, 2}, {true, 2}}));
    EXPECT_TRUE(studyLengths({}).empty());
}

}  // namespace
}  // namespace fd
