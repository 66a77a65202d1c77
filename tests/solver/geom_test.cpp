#include "solver/geom.hpp"

#include <gtest/gtest.h>

namespace fd {
namespace {

// A uniform grid of spacing h with mirrored boundary nodes (X(1) = -h/2).
SolverState uniform(int ni, int nj, float h, bool axisym = false) {
    SolverState s;
    s.grid.NI = ni;
    s.grid.NJ = nj;
    s.grid.AXISYM = axisym;
    for (int i = 1; i <= ni; ++i) s.grid.X(i) = (static_cast<float>(i) - 1.5f) * h;
    for (int j = 1; j <= nj; ++j) s.grid.Y(j) = (static_cast<float>(j) - 1.5f) * h;
    GEOM(s);
    return s;
}

TEST(Geom, UniformGridCellSizes) {
    const SolverState s = uniform(6, 5, 0.25f);
    const GridBlock& g = s.grid;
    EXPECT_EQ(g.ILAST, 5);
    EXPECT_EQ(g.JLAST, 4);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(g.CELLDX(i), 0.25f) << i;
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(g.CELLDXU(i), 0.25f) << i;
    for (int j = 2; j <= 4; ++j) EXPECT_EQ(g.CELLDY(j), 0.25f) << j;
    for (int j = 3; j <= 4; ++j) EXPECT_EQ(g.CELLDYV(j), 0.25f) << j;
    EXPECT_EQ(g.CELLDX(1), 0.0f);
    EXPECT_EQ(g.CELLDX(6), 0.0f);
    EXPECT_EQ(g.CELLDXU(2), 0.0f);
    EXPECT_EQ(g.CELLDY(5), 0.0f);
    EXPECT_EQ(g.CELLDYV(2), 0.0f);
    EXPECT_EQ(g.CELLDYV(5), 0.0f);
    EXPECT_EQ(g.XFACE(2), 0.0f);  // the inlet face
    EXPECT_EQ(g.XFACE(6), 1.0f);
    EXPECT_EQ(g.YFACE(5), 0.75f);
    EXPECT_EQ(g.DXPREV(1), 0.0f);
    EXPECT_EQ(g.DXNEXT(6), 0.0f);
}

TEST(Geom, PlaneRadii) {
    const GridBlock g = uniform(5, 5, 1.0f).grid;
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(g.RAD(j), 1.0f);
    EXPECT_EQ(g.RADF(1), 0.0f);
    for (int j = 2; j <= 5; ++j) EXPECT_EQ(g.RADF(j), 1.0f);
    EXPECT_EQ(g.RADVS(2), 0.5f);
    for (int j = 3; j <= 5; ++j) EXPECT_EQ(g.RADVS(j), 1.0f);
}

TEST(Geom, AxisymmetricRadiiFromTheAxis) {
    SolverState s;
    s.grid.NI = 4;
    s.grid.NJ = 4;
    s.grid.AXISYM = true;
    const float ys[] = {0.0f, 0.2f, 0.6f, 1.0f};
    for (int j = 1; j <= 4; ++j) s.grid.Y(j) = ys[j - 1];
    for (int i = 1; i <= 4; ++i) s.grid.X(i) = static_cast<float>(i);
    GEOM(s);
    EXPECT_EQ(s.grid.RAD(1), 0.0f);
    EXPECT_EQ(s.grid.RAD(3), 0.6f);
    EXPECT_EQ(s.grid.RADF(2), 0.1f);
    EXPECT_EQ(s.grid.RADVS(3), 0.5f * (0.1f + 0.4f));
}

TEST(Geom, ThreeColumnsHaveNoInteriorUCell) {
    SolverState s = uniform(3, 4, 1.0f);
    const GridBlock& g = s.grid;
    EXPECT_EQ(g.ILAST, 2);
    EXPECT_EQ(g.DXUNEXT(2), g.XFACE(3) - g.XFACE(2));
    EXPECT_EQ(g.DXUNEXT(2), 1.0f);
    EXPECT_EQ(g.CELLDXU(3), 0.0f);  // never written
}

}  // namespace
}  // namespace fd
