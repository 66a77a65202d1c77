#include "plots/profile_figure.hpp"

#include <algorithm>
#include <cmath>

#include "graphics/figure_text.hpp"
#include "plots/field_figure.hpp"
#include "plots/figure_draw.hpp"
#include "plots/figure_frame.hpp"
#include "plots/nice_ticks.hpp"

namespace fd {

namespace {

// Okabe and Ito's palette without its yellow, then black.
constexpr RgbColour SERIES[7] = {{0, 114, 178}, {213, 94, 0},   {0, 158, 115}, {204, 121, 167},
                                 {230, 159, 0}, {86, 180, 233}, {0, 0, 0}};
constexpr float DASHES[3] = {0, 4, 1.5f};

constexpr double MM = 1000;

struct Curve {
    double x;
    std::vector<PagePoint> values;  // (value, y in mm)
};

}  // namespace

RgbColour seriesColour(int k) { return SERIES[k % 7]; }

void drawProfileFigure(Graphics& g, const SolverState& s, QuantityKind q, const FigureOptions& o) {
    const Quantity quantity = quantityOf(q);
    const DuctField df = ductPoints(s, nodeVariableOf(q));
    const WorldBox duct = ductBox(s);
    std::vector<Curve> curves;
    double lo = 0, hi = 0;
    bool any = false;
    for (float x : o.stations) {
        Curve c{x, {}};
        const double sx = std::clamp<double>(x, duct.x0, duct.x1);
        for (int J = 1; J <= df.NJ; ++J) {
            const double y = df.ys[static_cast<std::size_t>(J - 1)];
            if (J > 1 && y == df.ys[static_cast<std::size_t>(J - 2)]) continue;
            const double v = sampleAt(df, sx, y);
            c.values.push_back({static_cast<float>(v), static_cast<float>(y * MM)});
            if (!std::isfinite(v)) continue;
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
        curves.push_back(std::move(c));
    }
    const bool constant = any && !(hi > lo);
    if (!(hi > lo)) {
        const double half = lo != 0 ? std::fabs(lo) * 0.05 : 1;
        lo -= half;
        hi += half;
    }
    const double pad = (hi - lo) * 0.04;
    const AxisSpec xa{lo - pad, hi + pad, quantity.label()};
    const AxisSpec ya{duct.y0 * MM, duct.y1 * MM, "y [mm]"};

    std::vector<std::string> names;
    float legendWidth = 0;
    for (const Curve& c : curves) {
        names.push_back("x = " + plainNumber(c.x * MM) + " mm");
        legendWidth = std::max(legendWidth, textWidth(names.back(), TICK_TEXT));
    }
    const float left = 4 + LABEL_TEXT + 6 + widestTickLabel(ya.lo, ya.hi, TICK_TEXT) + 6.5f;
    const float right = 12 + 22 + 4 + legendWidth + 4;
    const float top = 40, bottom = 34;
    const float w = o.pageWidth - left - right;
    float h = o.pageHeight > 0 ? o.pageHeight - top - bottom : w * 0.62f;
    if (o.maxPageHeight > 0) h = std::min(h, o.maxPageHeight - top - bottom);
    h = std::max(h, 20.0f);
    const float pageH = o.pageHeight > 0 ? o.pageHeight : top + h + bottom;
    g.beginFigure(o.pageWidth, pageH);
    const PageRect plot{left, bottom, left + w, bottom + h};
    if (any && xa.lo < 0 && xa.hi > 0) {
        const float zx = axisPosition(xa, 0, plot.x0, plot.x1);
        pageLine(g, zx, plot.y0, zx, plot.y1, LIGHT_GREY, THIN_WEIGHT * 2);
    }
    for (std::size_t k = 0; k < curves.size(); ++k) {
        PlotPath p;
        bool down = false;
        for (const PagePoint& v : curves[k].values) {
            if (!std::isfinite(v.x)) {
                down = false;
                continue;
            }
            const float px = axisPosition(xa, v.x, plot.x0, plot.x1);
            const float py = axisPosition(ya, v.y, plot.y0, plot.y1);
            if (down)
                p.lineTo(px, py);
            else
                p.moveTo(px, py);
            down = true;
        }
        p.colour = seriesColour(static_cast<int>(k));
        p.lineWidth = DATA_WEIGHT * 1.2f;
        p.dash = DASHES[(k / 7) % 3];
        p.clip = true;
        p.clipRect = plot;
        g.addPath(std::move(p));
        const float ly = plot.y1 - 6 - static_cast<float>(k) * (TICK_TEXT + 4);
        pageLine(g, plot.x1 + 12, ly, plot.x1 + 34, ly, seriesColour(static_cast<int>(k)),
                 DATA_WEIGHT * 1.2f, DASHES[(k / 7) % 3]);
        pageText(g, plot.x1 + 38, ly, names[k], TICK_TEXT, TextAlign::Start, TextBase::Middle);
    }
    drawBoxAxes(g, plot, xa, ya);
    std::string subtitle = figureSubtitle(quantity.name + " " + quantity.label() + " profiles", o);
    std::string notes = unsolvedNote(s, q);
    if (constant) notes += std::string(notes.empty() ? "" : "; ") + "constant field";
    if (!notes.empty()) subtitle += " (" + notes + ")";
    drawTitlesAt(g, plot.x0, o.pageWidth, pageH, o.title, subtitle);
    g.WAITKEY();
    g.PLOTPEN(0, 0, PEN_FINISH);
}

}  // namespace fd
