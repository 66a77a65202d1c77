#include "plots/duct_outline.hpp"

#include <algorithm>

#include "plots/duct_field.hpp"
#include "plots/figure_draw.hpp"

namespace fd {

bool windowPart(const WorldBox& w, double& x0, double& y0, double& x1, double& y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    x0 = std::max(x0, w.x0);
    x1 = std::min(x1, w.x1);
    y0 = std::max(y0, w.y0);
    y1 = std::min(y1, w.y1);
    return x0 <= x1 && y0 <= y1 && (x0 < x1 || y0 < y1);
}

void drawGridLines(Graphics& g, const SolverState& s, const FigureFrame& f, RgbColour colour,
                   float width) {
    PlotPath p;
    const WorldBox& w = f.world;
    for (int I = 2; I <= s.grid.NI - 1; ++I) {
        const double x = s.grid.X(I);
        if (x < w.x0 || x > w.x1) continue;
        p.moveTo(f.px(x), f.plot.y0);
        p.lineTo(f.px(x), f.plot.y1);
    }
    for (int J = 2; J <= s.grid.NJ - 1; ++J) {
        const double y = s.grid.Y(J);
        if (y < w.y0 || y > w.y1) continue;
        p.moveTo(f.plot.x0, f.py(y));
        p.lineTo(f.plot.x1, f.py(y));
    }
    p.colour = colour;
    p.lineWidth = width;
    g.addPath(std::move(p));
}

void drawDuctWalls(Graphics& g, const SolverState& s, const FigureFrame& f) {
    const WorldBox d = ductBox(s);
    const double step = std::clamp<double>(s.prob.HSMALL, d.y0, d.y1);
    const double walls[3][4] = {
        {d.x0, d.y0, d.x1, d.y0},  // lower wall
        {d.x0, d.y1, d.x1, d.y1},  // upper wall
        {d.x0, step, d.x0, d.y1},  // the step face above the inlet
    };
    for (const auto& w : walls) {
        double x0 = w[0], y0 = w[1], x1 = w[2], y1 = w[3];
        if (!windowPart(f.world, x0, y0, x1, y1)) continue;
        pageLine(g, f.px(x0), f.py(y0), f.px(x1), f.py(y1), INK, WALL_WEIGHT);
    }
}

}  // namespace fd
