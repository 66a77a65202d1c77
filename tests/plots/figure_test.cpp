// The figure style's pieces: round ticks, the filled bands tiling the plot,
// texts that never overlap, the figure of every kind on a random field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "graphics/figure_text.hpp"
#include "graphics/graphics.hpp"
#include "graphics/plot_screen.hpp"
#include "plots/band_fill.hpp"
#include "plots/colour_bar.hpp"
#include "plots/contour_figure.hpp"
#include "plots/nice_ticks.hpp"
#include "plots/profile_figure.hpp"
#include "plots/sketch_figure.hpp"
#include "plots/stream_function.hpp"
#include "plots/streamline_figure.hpp"
#include "plots/vector_figure.hpp"
#include "support/test_states.hpp"

namespace fd::test {
namespace {

// A step in 1, 2 or 5 times a power of ten.
bool roundStep(double step) {
    const double e = std::floor(std::log10(step) + 1e-9);
    const double f = step / std::pow(10.0, e);
    return std::fabs(f - 1) < 1e-9 || std::fabs(f - 2) < 1e-9 || std::fabs(f - 5) < 1e-9;
}

TEST(FigureTicks, RoundStepsCoverTheRangeWithFourToEightLabels) {
    // The duct's ends in millimetres come from single-precision metres
    // (0.2f m is 200.0000030 mm): round-off must not coarsen the step.
    const double ranges[][2] = {
        {0, 200},          {300, 310}, {-0.047, 0.31}, {0.0193, 0.387},    {1.0e-4, 7.3e-4},
        {-3, -2.2},        {0, 1},     {12345, 12380}, {0, 0.2f * 1000.0}, {0, 0.06f * 1000.0},
        {-0.0105, 0.2195}, {0, 0.3f}};
    for (const auto& r : ranges) {
        const TickSet t = niceTicks(r[0], r[1], 6);
        SCOPED_TRACE(testing::Message() << r[0] << ".." << r[1]);
        EXPECT_TRUE(roundStep(t.step)) << t.step;
        EXPECT_GE(t.values.size(), 4u);
        EXPECT_LE(t.values.size(), 8u);
        for (double v : t.values) {
            EXPECT_GE(v, r[0] - t.step * 1e-6);
            EXPECT_LE(v, r[1] + t.step * 1e-6);
            EXPECT_NEAR(v / t.step, std::round(v / t.step), 1e-6);  // a multiple of the step
        }
    }
}

TEST(FigureTicks, LabelsArePlainDecimals) {
    const std::pair<double, double> cases[][1] = {{{0.1, 0.05}}, {{300, 2}},    {{-0.05, 0.05}},
                                                  {{0, 0.1}},    {{-0.0, 0.5}}, {{1.0e-4, 1.0e-4}}};
    const char* const texts[] = {"0.10", "300", "\u22120.05", "0.0", "0.0", "0.0001"};
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(tickText(cases[k][0].first, cases[k][0].second), texts[k]) << k;
    EXPECT_EQ(plainNumber(1.846e-5 / 1e-6), "18.46");
    // Outside 1e-4 .. 1e6: digits times a power of ten, never E-format.
    const std::pair<double, const char*> powers[] = {
        {1e-5, "10\u207b\u2075"},
        {2.5e-5, "2.5 \u00d7 10\u207b\u2075"},
        {-9.9996e-6, "\u221210\u207b\u2075"},
        {3.2e7, "3.2 \u00d7 10\u2077"},
        {1.234e-12, "1.23 \u00d7 10\u207b\u00b9\u00b2"}};
    for (const auto& [v, text] : powers) EXPECT_EQ(plainNumber(v), text) << v;
    EXPECT_EQ(engineering(1.846e-5, "Pa\u00b7s"), "18.46 \u00b5Pa\u00b7s");
    EXPECT_EQ(engineering(0.2, "m"), "200 mm");
    EXPECT_EQ(engineering(1.177, "kg"), "1.177 kg");
}

// A colour bar over awkward ends, long and short, upright and across: its
// labels are multiples of one round step inside the bar, each at its value
// (a bar too short for two labels has one round value, not its ends).
TEST(ColourBar, TicksAreRoundValuesAtTheirPlaces) {
    NoPlotScreen screen;
    Graphics g(screen);
    const double ends[][2] = {{300.13, 309.87}, {-0.0473, 0.3121}, {1.93e-5, 3.87e-4}};
    for (const auto& e : ends)
        for (bool vertical : {true, false})
            for (float length : {60.0f, 250.0f}) {
                SCOPED_TRACE(testing::Message() << e[0] << ".." << e[1] << " vertical " << vertical
                                                << " length " << length);
                g.beginFigure(400, 400);
                const PageRect r = vertical ? PageRect{50, 50, 60, 50 + length}
                                            : PageRect{50, 300, 50 + length, 310};
                drawColourBar(g, r, vertical,
                              rampOf({ColourMapKind::Viridis, e[0], e[1]}, e[0], e[1]), "T [K]");
                std::vector<double> values;
                for (const PlotTextRun& run : g.list().runs) {
                    if (run.text == "T [K]") continue;
                    std::string t = run.text;
                    if (t.rfind("\u2212", 0) == 0) t = "-" + t.substr(3);
                    const double v = std::stod(t);
                    values.push_back(v);
                    const float along = vertical ? run.y - r.y0 : run.x - r.x0;
                    EXPECT_NEAR(along, (v - e[0]) / (e[1] - e[0]) * length, 0.01) << run.text;
                    EXPECT_GE(v, e[0]);
                    EXPECT_LE(v, e[1]);
                }
                ASSERT_GE(values.size(), length > 100 ? 3u : 1u);
                if (values.size() == 1) continue;  // a short bar: its one round value
                const double step = values[1] - values[0];
                EXPECT_TRUE(roundStep(step)) << step;
                for (std::size_t k = 0; k < values.size(); ++k) {
                    EXPECT_NEAR(values[k] / step, std::round(values[k] / step), 1e-6);
                    if (k) {
                        EXPECT_NEAR(values[k] - values[k - 1], step, step * 1e-6);
                    }
                }
            }
}

// A field with a saddle, a ridge and values on the levels themselves, on
// an expanding grid.
std::unique_ptr<SolverState> wavyState() {
    auto s = gridState(14, 11, 0.01f, 0.004f);
    for (int I = 1; I <= 14; ++I)
        for (int J = 1; J <= 11; ++J) {
            const float x = s->grid.X(I) * 40, y = s->grid.Y(J) * 90;
            s->fld.T(I, J) = 300 + 10 * std::sin(x) * std::cos(y) + (I == 5 ? 0.0f : 0.1f * J);
            s->fld.U(I, J) = std::cos(x) * std::sin(y);
            s->fld.V(I, J) = std::sin(x);
        }
    return s;
}

FigureFrame unitFrame(const WorldBox& w) {
    FigureFrame f;
    f.world = w;
    f.plot = {10, 20, 10 + 300, 20 + static_cast<float>(300 * w.height() / w.width())};
    f.sx = 300 / w.width();
    f.sy = (f.plot.y1 - f.plot.y0) / w.height();
    return f;
}

TEST(BandFill, TheBandsCoverEveryCellOnce) {
    const auto s = wavyState();
    const WorldBox duct = ductBox(*s);
    const FigureFrame f = unitFrame(duct);
    for (QuantityKind q : {QuantityKind::T, QuantityKind::U}) {
        const DuctField df = ductPoints(*s, nodeVariableOf(q));
        const ValueRange r = visibleRange(df, duct);
        for (int count : {3, 10, 40}) {
            const std::vector<double> edges = contourEdges(r.lo, r.hi, count, {});
            const std::vector<double> lines(edges.begin() + 1, edges.end() - 1);
            const ContourGeometry geo = contourGeometry(df, f, edges, lines);
            double area = 0;
            for (const PlotPath& b : geo.bands) area += pathArea(b);
            const double plot = (f.plot.x1 - f.plot.x0) * double(f.plot.y1 - f.plot.y0);
            EXPECT_NEAR(area / plot, 1.0, 1e-6) << count;
            EXPECT_GT(geo.lines.subPathCount(), 0u);
        }
    }
}

// How many times the bands' pieces cover a point, and the band that does
// (the last one found).
struct Cover {
    int count = 0;
    int band = -1;
};

bool insidePiece(const PlotPath& p, std::size_t sub, PagePoint q) {
    const std::size_t from = p.starts[sub];
    const std::size_t to = sub + 1 < p.starts.size() ? p.starts[sub + 1] : p.points.size();
    bool in = false;
    for (std::size_t i = from, j = to - 1; i < to; j = i++) {
        const PagePoint a = p.points[i], b = p.points[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

Cover coverOf(const std::vector<PlotPath>& bands, PagePoint q) {
    Cover c;
    for (std::size_t k = 0; k < bands.size(); ++k)
        for (std::size_t sub = 0; sub < bands[k].subPathCount(); ++sub)
            if (insidePiece(bands[k], sub, q)) {
                ++c.count;
                c.band = static_cast<int>(k);
            }
    return c;
}

// The duct's points of T holding 300 + 40 x + 120 y (x, y in m): 300 to
// 309.1 K over the duct.
double linearValue(double x, double y) { return 300 + 40 * x + 120 * y; }

DuctField linearTemperature(const SolverState& s) {
    DuctField df = ductPoints(s, NodeVariable::T);
    for (int I = 1; I <= df.NI; ++I)
        for (int J = 1; J <= df.NJ; ++J)
            df.values[static_cast<std::size_t>(I - 1 + (J - 1) * df.NI)] =
                static_cast<float>(linearValue(df.xs[I - 1], df.ys[J - 1]));
    return df;
}

// On a field linear in x and y the cut triangles are exact: every point of
// every cell lies in one piece of one band, and that band holds its value.
TEST(BandFill, EveryPointLiesInOnePieceOfTheBandOfItsValue) {
    const auto s = wavyState();
    const WorldBox duct = ductBox(*s);
    const FigureFrame f = unitFrame(duct);
    const DuctField df = linearTemperature(*s);
    const std::vector<double> edges = contourEdges(300, 310, 10, {});
    const std::vector<double> lines(edges.begin() + 1, edges.end() - 1);
    const ContourGeometry geo = contourGeometry(df, f, edges, lines);
    ASSERT_EQ(geo.bands.size(), edges.size() - 1);
    const double fractions[][2] = {{0.31, 0.17}, {0.73, 0.56}, {0.12, 0.88}, {0.52, 0.39}};
    int checked = 0;
    for (int I = 1; I < df.NI; ++I)
        for (int J = 1; J < df.NJ; ++J)
            for (const auto& fr : fractions) {
                const double x = df.xs[I - 1] + fr[0] * (df.xs[I] - df.xs[I - 1]);
                const double y = df.ys[J - 1] + fr[1] * (df.ys[J] - df.ys[J - 1]);
                const double v = linearValue(x, y);
                const auto near = [&](double e) { return std::fabs(v - e) < 0.01; };
                if (std::any_of(edges.begin(), edges.end(), near)) continue;  // on a border
                const auto band =
                    std::upper_bound(edges.begin() + 1, edges.end() - 1, v) - (edges.begin() + 1);
                const Cover c = coverOf(geo.bands, {f.px(x), f.py(y)});
                EXPECT_EQ(c.count, 1) << "cell " << I << "," << J << " at " << v;
                EXPECT_EQ(c.band, band) << "cell " << I << "," << J << " at " << v;
                ++checked;
            }
    EXPECT_GT(checked, 400);
}

TEST(BandFill, GivenLevelsAreWidenedToTheExtremesAndNonFiniteCellsLeftOut) {
    EXPECT_EQ(contourEdges(299, 311, 10, {305, 301}), (std::vector<double>{299, 301, 305, 311}));
    EXPECT_EQ(contourEdges(302, 303, 10, {300, 305}), (std::vector<double>{300, 305}));
    const std::vector<double> nice = contourEdges(300.2, 309.7, 10, {});
    EXPECT_EQ(nice.front(), 300);
    EXPECT_EQ(nice.back(), 310);
    auto s = wavyState();
    s->fld.T(6, 6) = std::nanf("");
    const WorldBox duct = ductBox(*s);
    const DuctField df = ductPoints(*s, NodeVariable::T);
    const ContourGeometry geo = contourGeometry(df, unitFrame(duct), {290, 300, 310}, {300});
    EXPECT_TRUE(geo.skipped);
    double area = 0;
    for (const PlotPath& b : geo.bands) area += pathArea(b);
    const FigureFrame f = unitFrame(duct);
    EXPECT_LT(area, (f.plot.x1 - f.plot.x0) * double(f.plot.y1 - f.plot.y0));
}

// Lines at levels that are not band edges cross cells that lie in one band,
// and a level that a row of nodes holds runs along that row.
TEST(BandFill, LineLevelsOfTheirOwnAndLevelsOnTheNodes) {
    auto s = gridState(6, 5, 0.01f, 0.01f);
    for (int I = 1; I <= 6; ++I)
        for (int J = 1; J <= 5; ++J) s->fld.T(I, J) = static_cast<float>(J);  // T = row
    const DuctField df = ductField(*s, nodeField(*s, NodeVariable::T));
    const FigureFrame f = unitFrame(ductBox(*s));
    // One band over everything; the lines at 2.5 (between rows) and 3 (on row 3),
    // given in either order.
    const ContourGeometry geo = contourGeometry(df, f, {-1e30, 1e30}, {3, 2.5});
    std::vector<float> ys;
    for (const PagePoint& p : geo.lines.points) ys.push_back(p.y);
    ASSERT_FALSE(ys.empty());
    const float row3 = f.py(s->grid.Y(3)), half = (f.py(s->grid.Y(2)) + f.py(s->grid.Y(3))) / 2;
    std::size_t onRow3 = 0, between = 0;
    for (float y : ys) {
        onRow3 += std::fabs(y - row3) < 1e-3f;
        between += std::fabs(y - half) < 1e-3f;
    }
    EXPECT_EQ(onRow3 + between, ys.size());  // every point on one of the two lines
    EXPECT_GT(onRow3, 0u);
    EXPECT_GT(between, 0u);
    double length = 0;
    for (std::size_t k = 0; k + 1 < geo.lines.points.size(); k += 2)
        length += std::fabs(geo.lines.points[k + 1].x - geo.lines.points[k].x);
    EXPECT_NEAR(length, 2 * (f.plot.x1 - f.plot.x0), 1e-2);  // each line spans the plot once
}

// The streamlines' iso-lines on a linear field: every point on its level,
// each segment inside one cell, and each level one straight line across
// the plot with no gap and nothing drawn twice.
TEST(IsoLines, OneStraightLinePerLevelOfALinearField) {
    const auto s = wavyState();
    const FigureFrame f = unitFrame(ductBox(*s));
    const DuctField df = linearTemperature(*s);
    for (double L : {302.5, 305.0, 307.25}) {
        const PlotPath p = isoLines(df, f, {L});
        ASSERT_GT(p.subPathCount(), 5u) << L;
        ASSERT_EQ(p.points.size(), 2 * p.subPathCount());
        double length = 0;
        PagePoint lo = p.points[0], hi = p.points[0];
        for (std::size_t k = 0; k < p.points.size(); k += 2) {
            const PagePoint a = p.points[k], b = p.points[k + 1];
            for (const PagePoint& q : {a, b}) {
                const double x = f.world.x0 + (q.x - f.plot.x0) / f.sx;
                const double y = f.world.y0 + (q.y - f.plot.y0) / f.sy;
                EXPECT_NEAR(linearValue(x, y), L, 1e-3);
                if (q.x < lo.x) lo = q;
                if (q.x > hi.x) hi = q;
            }
            // Inside one cell: the segment's middle lies between the grid
            // lines its ends lie on.
            const double mx = f.world.x0 + ((a.x + b.x) / 2 - f.plot.x0) / f.sx;
            const auto cell = std::upper_bound(df.xs.begin(), df.xs.end(), mx);
            ASSERT_NE(cell, df.xs.begin());
            EXPECT_LE(std::max(a.x, b.x), f.px(*cell) + 1e-3f);
            EXPECT_GE(std::min(a.x, b.x), f.px(*(cell - 1)) - 1e-3f);
            length += std::hypot(b.x - a.x, b.y - a.y);
        }
        EXPECT_NEAR(length, std::hypot(hi.x - lo.x, hi.y - lo.y), 1e-2) << L;
    }
}

// One cell of four nodes: at a saddle the cell's mean parts the corners; a
// level three corners hold (a wall's corner) draws nothing across the
// cell; a level two neighbouring corners hold runs along their edge.
TEST(IsoLines, SaddlesWallCornersAndLevelsOnTheNodes) {
    DuctField one;
    one.NI = one.NJ = 2;
    one.I1 = one.J1 = 2;
    one.xs = {0, 1};
    one.ys = {0, 1};
    const FigureFrame f = unitFrame({0, 0, 1, 1});
    // Corner values (0,0) (1,0) (0,1) (1,1); the segments' middles, each
    // near the corner it cuts off.
    auto middles = [&](std::vector<float> v, double L) {
        one.values = std::move(v);
        const PlotPath p = isoLines(one, f, {L});
        std::vector<PagePoint> m;
        for (std::size_t k = 0; k + 1 < p.points.size(); k += 2)
            m.push_back(
                {(p.points[k].x + p.points[k + 1].x) / 2, (p.points[k].y + p.points[k + 1].y) / 2});
        return m;
    };
    auto near = [&](const std::vector<PagePoint>& m, double x, double y) {
        return std::any_of(m.begin(), m.end(), [&](const PagePoint& q) {
            return std::fabs(q.x - f.px(x)) < f.sx * 0.3 && std::fabs(q.y - f.py(y)) < f.sy * 0.3;
        });
    };
    // The saddle: 1 at (0,0) and (1,1), 0 at the others, mean 0.5.
    std::vector<PagePoint> m = middles({1, 0, 0, 1}, 0.4);  // the mean above: the zeros cut off
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(near(m, 1, 0) && near(m, 0, 1));
    m = middles({1, 0, 0, 1}, 0.6);  // the mean below: the ones cut off
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(near(m, 0, 0) && near(m, 1, 1));
    EXPECT_TRUE(middles({2, 2, 1, 2}, 2).empty());  // a wall's corner on the level
    m = middles({1, 1, 0, 0}, 1);                   // the lower row on the level
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NEAR(m[0].y, f.py(0), 1e-4);
    EXPECT_TRUE(middles({1, 1, 0, std::nanf("")}, 0.5).empty());  // a non-finite corner
}

// Every kind of figure on a few page sizes: no text run overlaps another.
TEST(FigureLayout, NoTextOverlapsAnother) {
    auto s = wavyState();
    s->prob.HSMALL = 0.01f;
    s->prob.HLARGE = 0.038f;
    s->prob.DUCTLEN = 0.12f;
    s->prob.UIN = 0.2f;
    streamFunction(*s);
    NoPlotScreen screen;
    Graphics g(screen);
    for (float width : {FIGURE_WIDTH, 250.0f, 900.0f})
        for (int kind = 0; kind < 6; ++kind) {
            FigureOptions o;
            o.pageWidth = width;
            o.title = "THERMAL BACKWARD STEP PROBLEM";
            o.status = "iteration 412, converged";
            o.stations = {0.02f, 0.05f, 0.08f};
            switch (kind) {
            case 0: drawContourFigure(g, *s, QuantityKind::T, o); break;
            case 1: drawContourFigure(g, *s, QuantityKind::U, o); break;
            case 2: drawVectorFigure(g, *s, o); break;
            case 3: drawStreamlineFigure(g, *s, o); break;
            case 4: drawProfileFigure(g, *s, QuantityKind::V, o); break;
            default: drawSketchFigure(g, *s, o); break;
            }
            const DisplayList& l = g.list();
            ASSERT_TRUE(l.figure);
            ASSERT_GT(l.runs.size(), 8u);
            for (std::size_t a = 0; a < l.runs.size(); ++a) {
                const PageRect ba = textBox(l.runs[a]);
                EXPECT_GE(ba.x0, -0.5f) << l.runs[a].text << " kind " << kind << " width " << width;
                EXPECT_LE(ba.x1, l.pageWidth + 0.5f)
                    << l.runs[a].text << " kind " << kind << " width " << width;
                EXPECT_GE(ba.y0, -0.5f) << l.runs[a].text << " kind " << kind;
                EXPECT_LE(ba.y1, l.pageHeight + 0.5f) << l.runs[a].text << " kind " << kind;
                for (std::size_t b = a + 1; b < l.runs.size(); ++b)
                    EXPECT_FALSE(overlap(ba, textBox(l.runs[b])))
                        << "\"" << l.runs[a].text << "\" and \"" << l.runs[b].text << "\", kind "
                        << kind << ", width " << width;
            }
        }
}

}  // namespace
}  // namespace fd::test
