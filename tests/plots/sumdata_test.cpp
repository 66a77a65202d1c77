#include "plots/sumdata.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "solver/geom.hpp"

namespace fd {
namespace {

// A step of length 1.5 and heights 0.5 / 1.0 on a uniform 12 x 10 grid whose
// faces are at 0, 1.5 and 0, 1.0 (node 1 half a cell outside).
std::unique_ptr<SolverState> stepState() {
    auto s = std::make_unique<SolverState>();
    GridBlock& g = s->grid;
    g.NI = 12;
    g.NJ = 10;
    const float hx = 1.5f / 10, hy = 1.0f / 8;
    for (int i = 1; i <= g.NI; ++i) g.X(i) = (static_cast<float>(i) - 1.5f) * hx;
    for (int j = 1; j <= g.NJ; ++j) g.Y(j) = (static_cast<float>(j) - 1.5f) * hy;
    GEOM(*s);
    ProblemBlock& p = s->prob;
    p.DUCTLEN = 1.5f;
    p.HSMALL = 0.5f;
    p.HLARGE = 1.0f;
    p.JSTEP = 5;
    p.UIN = 0.2f;
    p.REYNOLD = 123.4f;
    s->prop.FLUIDVIS = 1.8e-5f;
    s->prop.FLUIDDEN = 1.2f;
    s->report.IMON = 4;
    s->report.JMON = 3;
    s->pref.IPREF = 11;
    s->pref.JPREF = 9;
    return s;
}

struct RowsScreen : NoPlotScreen {
    int rows = 25;
    int waits = 0;
    GraphicsStatus status() const override { return {.textRows = rows}; }
    void waitKey(const DisplayList&) override { ++waits; }
};

const PlotCellText* textAt(const DisplayList& l, int row, int col) {
    for (const PlotCellText& t : l.texts)
        if (t.row == row && t.col == col) return &t;
    return nullptr;
}

TEST(Sketch, TableFollowsTheRowCountWithEightWideExponents) {
    for (int rows : {25, 30}) {
        RowsScreen screen;
        screen.rows = rows;
        Graphics g(screen);
        auto s = stepState();
        SUMDATA(g, *s);
        const DisplayList& l = g.list();
        struct Cell {
            int row, col;
            const char* text;
        };
        const Cell cells[] = {
            {rows - 6, 2, "Duct length       : 0.15E+01 m     "},
            {rows - 6, 43, "Small duct height : 0.50E+00 m     "},
            {rows - 5, 2, "Expansion position:   5            "},
            {rows - 5, 43, "Large duct height : 0.10E+01 m     "},
            {rows - 4, 2, "Inlet Velocity    : 0.20E+00 m/s   "},
            {rows - 4, 43, "Inlet Re Number   : 0.12E+03       "},
            {rows - 3, 2, "Fluid Viscosity   : 0.18E-04 Pa.s  "},
            {rows - 3, 43, "Fluid Density     : 0.12E+01 Kg/m3 "},
            {2, 2, "CASE: Flow against a backward facing step with buoyancy forces."},
            {rows - 1, 45, "Strike Any Key to Continue ..."},
        };
        EXPECT_EQ(l.texts.size(), std::size(cells));
        for (const Cell& c : cells) {
            const PlotCellText* t = textAt(l, c.row, c.col);
            ASSERT_NE(t, nullptr) << c.text;
            EXPECT_EQ(t->text, c.text);
            EXPECT_EQ(t->colour, s->plotcol.TITLECOL);
        }
        EXPECT_EQ(screen.waits, 1);
    }
}

TEST(Sketch, NegativeValuesDropTheLeadingZero) {
    EXPECT_EQ(sketchTableEntry("Inlet Velocity    : ", "-.15E+01", " m/s"),
              "Inlet Velocity    : -.15E+01 m/s   ");
}

TEST(Sketch, GridPlanesWallsAndMarkedNodes) {
    RowsScreen screen;
    Graphics g(screen);
    auto s = stepState();
    s->plotcol.GRIDCOL = 5;
    s->plotcol.CURVECOL = 6;  // told apart from the grid here
    SUMDATA(g, *s);
    const DisplayList& l = g.list();

    // Grid lines: 8 rows across, 10 columns up, inside the 8 x 5 frame at
    // (1, 2.25); the sketch scales are 8 / 1.5 and 5 / 1.0.
    int across = 0, up = 0;
    for (const PlotSegment& seg : l.segments) {
        if (seg.colour != 5) continue;
        if (seg.y0 == seg.y1) {
            ++across;
            EXPECT_FLOAT_EQ(seg.x0, 1.0f);
            EXPECT_FLOAT_EQ(seg.x1, 9.0f);
        } else {
            ++up;
            EXPECT_FLOAT_EQ(seg.y0, 2.25f);
            EXPECT_FLOAT_EQ(seg.y1, 7.25f);
        }
    }
    EXPECT_EQ(across, 8);
    EXPECT_EQ(up, 10);

    int planes = 0;
    for (const PlotSegment& seg : l.segments)
        if (seg.colour == 6) {
            ++planes;
            EXPECT_TRUE(seg.x0 == 1.0f || seg.x0 == 9.0f);
            EXPECT_EQ(seg.x0, seg.x1);
        }
    EXPECT_EQ(planes, 2);

    // The walls: the two long bars are hatched 120 times over 8 units, the
    // step face twice (0.075 x 15 rounds to 1, made 2); the labels are
    // stroke text; all in the axis colour.
    std::size_t wallSegments = 0;
    for (const PlotSegment& seg : l.segments)
        if (seg.colour == s->plotcol.AXISCOL && seg.x0 >= 0.9f && seg.x1 <= 9.0f &&
            std::fabs(seg.y0 - 7.25f) <= 0.0751f && std::fabs(seg.y1 - 7.25f) <= 0.0751f)
            ++wallSegments;
    EXPECT_GE(wallSegments, 4u + 2 * 121);  // the upper wall bar, at least

    ASSERT_EQ(l.discs.size(), 2u);
    const float sx = 8.0f / 1.5f, sy = 5.0f;
    EXPECT_NEAR(l.discs[0].x, 1.0f + s->grid.X(4) * sx, 1e-5f);
    EXPECT_NEAR(l.discs[0].y, 2.25f + s->grid.Y(3) * sy, 1e-5f);
    EXPECT_NEAR(l.discs[1].x, 1.0f + s->grid.X(11) * sx, 1e-5f);
    EXPECT_NEAR(l.discs[1].y, 2.25f + s->grid.Y(9) * sy, 1e-5f);
    for (const PlotDisc& d : l.discs) {
        EXPECT_TRUE(d.filled);
        EXPECT_FLOAT_EQ(d.r, 0.035f);
        EXPECT_EQ(d.colour, s->plotcol.AXISCOL);
    }
}

// The label below a marked node is centred on it: its strokes span equally
// far to both sides of the disc.
TEST(Sketch, NodeLabelsAreCentredBelowTheirDisc) {
    RowsScreen screen;
    Graphics g(screen);
    auto s = stepState();
    SUMDATA(g, *s);
    const PlotDisc& d = g.list().discs[0];
    float lo = 1e9f, hi = -1e9f;
    for (const PlotSegment& seg : g.list().segments)
        if (seg.y0 < d.y - 0.035f && seg.y0 > d.y - 0.5f && std::fabs(seg.x0 - d.x) < 1.0f &&
            seg.colour == s->plotcol.AXISCOL && seg.y0 != seg.y1) {
            lo = std::min({lo, seg.x0, seg.x1});
            hi = std::max({hi, seg.x0, seg.x1});
        }
    ASSERT_LT(lo, hi);
    const float w = Graphics::TEXTWIDTH("Monitor") * 0.2f;
    EXPECT_LT(hi - lo, w);
    EXPECT_NEAR((lo + hi) / 2, d.x, 0.05f);
}

}  // namespace
}  // namespace fd
