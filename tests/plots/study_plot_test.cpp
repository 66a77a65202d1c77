// The picture of a study keeps every point inside its panel's frame, off
// the frame's edges, with a small margin and no more beyond the outermost
// points, and round ticks in each panel: a sweep whose values end on round
// numbers, a refinement with its extrapolated value at cell size 0 (a
// circle on the left edge), a length seen once.
#include "plots/study_plot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/plot_screen.hpp"

namespace fd {
namespace {

constexpr float TICK = 0.08f;
constexpr float MARGIN = 0.16f;  // plot units between the outermost points and the frame

struct Panel {
    float left, right, bottom, top;
    std::vector<float> xTicks, yTicks;
    std::vector<PlotDisc> discs;
};

bool near(float a, float b) { return std::fabs(a - b) < 1e-4f; }

// The panels from the frame's lines: each long horizontal line of the
// axis colour is a panel's bottom or top (pairs from the bottom up), the
// short strokes on them are the ticks, the discs between them the points.
std::vector<Panel> panelsOf(const DisplayList& l) {
    std::vector<float> ys;
    float left = 0, right = 0;
    for (const PlotSegment& s : l.segments)
        if (s.y0 == s.y1 && std::fabs(s.x1 - s.x0) > 5.0f) {
            ys.push_back(s.y0);
            left = std::min(s.x0, s.x1);
            right = std::max(s.x0, s.x1);
        }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end(), near), ys.end());
    std::vector<Panel> panels;
    for (std::size_t k = 0; k + 1 < ys.size(); k += 2) {
        Panel p{left, right, ys[k], ys[k + 1], {}, {}, {}};
        for (const PlotSegment& s : l.segments) {
            if (near(s.x0, s.x1) && near(s.y0, p.bottom) && near(s.y1, p.bottom + TICK))
                p.xTicks.push_back(s.x0);
            if (near(s.y0, s.y1) && near(s.x0, left) && near(s.x1, left + TICK) &&
                s.y0 >= p.bottom - 1e-4f && s.y0 <= p.top + 1e-4f)
                p.yTicks.push_back(s.y0);
        }
        std::sort(p.xTicks.begin(), p.xTicks.end());
        std::sort(p.yTicks.begin(), p.yTicks.end());
        for (const PlotDisc& d : l.discs)
            if (d.y > p.bottom && d.y < p.top) p.discs.push_back(d);
        panels.push_back(p);
    }
    return panels;
}

TEST(StudyPlot, PointsStayInsideTheFrameWithASmallMargin) {
    const double none = std::nan("");
    const struct {
        const char* name;
        StudyPlotData d;
    } cases[] = {
        {"sweep ending on round values",
         {"SWEEP",
          "",
          "UIN",
          "x / HSMALL",
          {{"reattachment",
            {{0.05, 5.07845, true},
             {0.1, 8.09288, true},
             {0.15, 7.99187, false},
             {0.2, 6.90002, false}},
            none},
           {"separation 2", {{0.2, 12.24543, false}}, none}},
          {0.05, 0.1, 0.15, 0.2}}},
        {"refinement with its limit",
         {"REFINE",
          "",
          "h [mm]",
          "x / HSMALL",
          {{"reattachment",
            {{1.6485, 8.09285, true}, {0.8242, 8.31760, true}, {0.4121, 8.50563, true}},
            9.46873}},
          {1.6485, 0.8242, 0.4121}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        NoPlotScreen screen;
        Graphics g(screen);
        g.GRSTART();
        drawStudyPlot(g, k.d);
        const std::vector<Panel> panels = panelsOf(g.list());
        ASSERT_EQ(panels.size(), k.d.series.size());
        float minX = panels[0].right, maxX = panels[0].left;  // the panels share the x axis
        for (const Panel& p : panels) {
            ASSERT_GE(p.xTicks.size(), 2u);
            ASSERT_GE(p.yTicks.size(), 2u);
            ASSERT_FALSE(p.discs.empty());
            float minY = p.top, maxY = p.bottom;
            for (const PlotDisc& d : p.discs) {
                const bool limit = near(d.x, p.left);  // the extrapolated value at h = 0
                if (!limit) {
                    EXPECT_GT(d.x - d.r, p.left) << d.x;
                    EXPECT_LT(d.x + d.r, p.right) << d.x;
                }
                EXPECT_GT(d.y - d.r, p.bottom) << d.y;
                EXPECT_LT(d.y + d.r, p.top) << d.y;
                minX = std::min(minX, d.x);
                maxX = std::max(maxX, d.x);
                minY = std::min(minY, d.y);
                maxY = std::max(maxY, d.y);
            }
            if (maxY - minY < 0.01f) continue;  // one value: a band around it
            EXPECT_LE(minY - p.bottom, MARGIN);
            EXPECT_LE(p.top - maxY, MARGIN);
        }
        const Panel& p = panels[0];
        EXPECT_LE(minX - p.left, MARGIN);
        EXPECT_LE(p.right - maxX, MARGIN);
    }
}

}  // namespace
}  // namespace fd
