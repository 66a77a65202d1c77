// A solution carried onto a finer grid: a field linear in x and y, its
// boundary values where the solver holds them (on the walls, the inlet and
// the outlet; none for the pressure), comes through exactly (up to
// rounding) at every interior unknown of each staggered variable, the fine
// grid's boundary values stay, and a node beyond the coarse ones takes the
// nearest coarse line.
#include "fields/field_transfer.hpp"

#include <gtest/gtest.h>

#include "support/test_states.hpp"

namespace fd {
namespace {

float linear(float x, float y, float a) { return a + 2.0f * x - 3.0f * y; }

TEST(FieldTransfer, ALinearFieldComesThroughAtEveryUnknown) {
    auto coarse = test::gridState(8, 6, 0.1f, 0.2f);
    auto fine = test::gridState(14, 10, 0.05f, 0.1f);  // the same duct, every cell halved
    const GridBlock& c = coarse->grid;
    // A boundary node's value holds on the face beside it.
    auto xAt = [&](int i) { return i == 1 ? c.XFACE(2) : i == c.NI ? c.XFACE(c.NI) : c.X(i); };
    auto yAt = [&](int j) { return j == 1 ? c.YFACE(2) : j == c.NJ ? c.YFACE(c.NJ) : c.Y(j); };
    for (int j = 1; j <= c.NJ; ++j)
        for (int i = 1; i <= c.NI; ++i) {
            const bool boundary = i == 1 || i == c.NI || j == 1 || j == c.NJ;
            coarse->fld.U(i, j) = linear(c.XFACE(i), yAt(j), 1.0f);
            coarse->fld.V(i, j) = linear(xAt(i), c.YFACE(j), 2.0f);
            coarse->fld.P(i, j) = boundary ? 0.0f : linear(c.X(i), c.Y(j), 3.0f);
            coarse->fld.T(i, j) = linear(xAt(i), yAt(j), 4.0f);
        }
    fine->fld.U.fill(-7.0f);
    transferSolution(*coarse, *fine);
    const GridBlock& f = fine->grid;
    for (int j = 2; j <= f.JLAST; ++j)
        for (int i = 2; i <= f.ILAST; ++i) {
            if (i >= 3) {
                EXPECT_NEAR(fine->fld.U(i, j), linear(f.XFACE(i), f.Y(j), 1.0f), 1e-5f);
            }
            if (j >= 3) {
                EXPECT_NEAR(fine->fld.V(i, j), linear(f.X(i), f.YFACE(j), 2.0f), 1e-5f);
            }
            EXPECT_NEAR(fine->fld.P(i, j), linear(f.X(i), f.Y(j), 3.0f), 1e-5f);
            EXPECT_NEAR(fine->fld.T(i, j), linear(f.X(i), f.Y(j), 4.0f), 1e-5f);
        }
    for (int j = 1; j <= f.NJ; ++j) {
        EXPECT_EQ(fine->fld.U(2, j), -7.0f);  // the inlet face is a boundary value
        EXPECT_EQ(fine->fld.U(f.NI, j), -7.0f);
    }
}

TEST(FieldTransfer, BeyondTheCoarseNodesTheNearestLine) {
    auto coarse = test::gridState(4, 4, 1.0f, 1.0f);  // faces at 0 and 2
    auto fine = test::gridState(6, 6, 1.0f, 1.0f);    // X up to 3.5
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 4; ++i) coarse->fld.T(i, j) = static_cast<float>(10 * i + j);
    transferSolution(*coarse, *fine);
    EXPECT_EQ(fine->fld.T(5, 2), coarse->fld.T(4, 2));  // x = 3.5 beyond the face at 2
    EXPECT_EQ(fine->fld.T(2, 5), coarse->fld.T(2, 4));
}

// Two coarse solutions of one linear shape, 0.5 apart in every variable:
// the fine start goes on past the nearer one by the weight times that
// change, and the fine grid's boundary values stay.
TEST(FieldTransfer, ExtrapolationGoesOnByThePartOfTheChangeBetweenTheCoarseLevels) {
    auto coarser = test::gridState(5, 4, 0.2f, 0.4f);
    auto coarse = test::gridState(8, 6, 0.1f, 0.2f);
    auto fine = test::gridState(14, 10, 0.05f, 0.1f);  // each grid halves the cells of the last
    auto fillShape = [](SolverState& s, float a) {
        const GridBlock& g = s.grid;
        for (int j = 1; j <= g.NJ; ++j)
            for (int i = 1; i <= g.NI; ++i) {
                const bool boundary = i == 1 || i == g.NI || j == 1 || j == g.NJ;
                // Constant along the boundary, so a boundary value holds
                // wherever it is taken.
                s.fld.U(i, j) = s.fld.V(i, j) = s.fld.T(i, j) = a;
                s.fld.P(i, j) = boundary ? 0.0f : linear(g.X(i), g.Y(j), a);
            }
    };
    fillShape(*coarser, 1.0f);
    fillShape(*coarse, 1.5f);
    fine->fld.U.fill(-7.0f);
    transferSolution(*coarse, *fine);
    extrapolateFromCoarser(*coarser, 0.5f, *fine);
    const GridBlock& f = fine->grid;
    for (int j = 2; j <= f.JLAST; ++j)
        for (int i = 2; i <= f.ILAST; ++i) {
            if (i >= 3) {
                EXPECT_NEAR(fine->fld.U(i, j), 1.75f, 1e-5f);
            }
            if (j >= 3) {
                EXPECT_NEAR(fine->fld.V(i, j), 1.75f, 1e-5f);
            }
            EXPECT_NEAR(fine->fld.P(i, j), linear(f.X(i), f.Y(j), 1.75f), 1e-5f);
            EXPECT_NEAR(fine->fld.T(i, j), 1.75f, 1e-5f);
        }
    for (int j = 1; j <= f.NJ; ++j) EXPECT_EQ(fine->fld.U(2, j), -7.0f);
}

}  // namespace
}  // namespace fd
