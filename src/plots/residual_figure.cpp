#include "plots/residual_figure.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/figure_text.hpp"
#include "plots/field_figure.hpp"
#include "plots/figure_draw.hpp"
#include "plots/figure_frame.hpp"
#include "plots/nice_ticks.hpp"
#include "plots/profile_figure.hpp"

namespace fd {

namespace {

constexpr const char* EQUATIONS[4] = {"U momentum", "V momentum", "mass", "energy"};

float residual(const ResidualRow& r, int k) {
    const float v[4] = {r.RESUMOM, r.RESVMOM, r.RESMASS, r.RESENER};
    return v[k];
}

float monitored(const ResidualRow& r, int k) {
    const float v[4] = {r.U, r.V, r.P, r.T};
    return v[k];
}

// The x of each row: its iteration while they rise, else the running count
// (a transient run starts each time step at 1).
std::vector<double> iterations(const std::vector<ResidualRow>& rows) {
    std::vector<double> xs;
    bool rising = true;
    for (std::size_t k = 1; k < rows.size(); ++k)
        rising = rising && rows[k].ITER > rows[k - 1].ITER;
    for (std::size_t k = 0; k < rows.size(); ++k)
        xs.push_back(rising && rows[0].ITER > 0 ? rows[k].ITER : static_cast<double>(k + 1));
    return xs;
}

PlotPath seriesPath(const std::vector<double>& xs, const std::vector<double>& ys,
                    const AxisSpec& xa, const AxisSpec& ya, const PageRect& r) {
    PlotPath p;
    bool down = false;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const bool usable = std::isfinite(ys[k]) && (!ya.log || ys[k] > 0);
        if (!usable) {
            down = false;
            continue;
        }
        const float px = axisPosition(xa, xs[k], r.x0, r.x1);
        const float py = axisPosition(ya, ys[k], r.y0, r.y1);
        if (down)
            p.lineTo(px, py);
        else
            p.moveTo(px, py);
        down = true;
    }
    p.clip = true;
    p.clipRect = r;
    return p;
}

void monitorPanel(Graphics& g, const PageRect& r, const std::vector<double>& xs,
                  const std::vector<ResidualRow>& rows, int k, const AxisSpec& xa,
                  const std::string& title) {
    std::vector<double> ys;
    double lo = 0, hi = 0;
    bool any = false;
    for (const ResidualRow& row : rows) {
        const double v = monitored(row, k);
        ys.push_back(v);
        if (!std::isfinite(v)) continue;
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    if (!(hi > lo)) {
        const double half = lo != 0 ? std::fabs(lo) * 0.01 : 1;
        lo -= half;
        hi += half;
    }
    const double pad = (hi - lo) * 0.05;
    const AxisSpec ya{lo - pad, hi + pad, title};
    PlotPath p = seriesPath(xs, ys, xa, ya, r);
    p.colour = seriesColour(6);
    p.lineWidth = DATA_WEIGHT;
    g.addPath(std::move(p));
    drawBoxAxes(g, r, xa, ya);
}

}  // namespace

void drawResidualFigure(Graphics& g, const std::vector<ResidualRow>& rows,
                        const ResidualSetup& setup, const FigureOptions& o) {
    const std::vector<double> xs = iterations(rows);
    const AxisSpec xa{xs.empty() ? 0 : std::min(0.0, xs.front()), xs.empty() ? 1 : xs.back(),
                      "iteration"};
    double lo = setup.SORMAX > 0 ? setup.SORMAX : 1, hi = lo;
    for (const ResidualRow& r : rows)
        for (int k = 0; k < 4; ++k) {
            const double v = residual(r, k);
            if (!setup.solved[static_cast<std::size_t>(k)] || !(v > 0) || !std::isfinite(v))
                continue;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    const AxisSpec ya{std::pow(10.0, std::floor(std::log10(lo))),
                      std::pow(10.0, std::ceil(std::log10(hi) + 1e-9)), "normalised residual",
                      true};

    const std::string limit = "SORMAX " + plainNumber(setup.SORMAX);
    const float legendWidth =
        std::max(textWidth("V momentum", TICK_TEXT), textWidth(limit, TICK_TEXT)) + 34 + 12;
    const float left = 4 + LABEL_TEXT + 6 + 36;
    const float w = o.pageWidth - left - legendWidth - 8;
    const float panelH = o.pageHeight > 0 ? (o.pageHeight - 40 - 34 * 3) * 0.55f : w * 0.42f;
    const float smallH = o.pageHeight > 0 ? (o.pageHeight - 40 - 34 * 3) * 0.225f : w * 0.17f;
    const float pageH = o.pageHeight > 0 ? o.pageHeight : 40 + panelH + 34 * 3 + 2 * smallH;
    g.beginFigure(o.pageWidth, pageH);
    const PageRect top{left, pageH - 40 - panelH, left + w, pageH - 40};

    int shown = 0;
    for (int k = 0; k < 4; ++k) {
        if (!setup.solved[static_cast<std::size_t>(k)]) continue;
        std::vector<double> ys;
        for (const ResidualRow& r : rows) ys.push_back(residual(r, k));
        PlotPath p = seriesPath(xs, ys, xa, ya, top);
        p.colour = seriesColour(k);
        p.lineWidth = DATA_WEIGHT * 1.1f;
        g.addPath(std::move(p));
        const float ly = top.y1 - 6 - static_cast<float>(shown++) * (TICK_TEXT + 4);
        pageLine(g, top.x1 + 10, ly, top.x1 + 32, ly, seriesColour(k), DATA_WEIGHT * 1.1f);
        pageText(g, top.x1 + 36, ly, EQUATIONS[k], TICK_TEXT, TextAlign::Start, TextBase::Middle);
    }
    if (setup.SORMAX > 0) {
        const float sy = axisPosition(ya, setup.SORMAX, top.y0, top.y1);
        pageLine(g, top.x0, sy, top.x1, sy, INK, FRAME_WEIGHT, 3);
        const float ly = top.y1 - 6 - static_cast<float>(shown) * (TICK_TEXT + 4);
        pageLine(g, top.x1 + 10, ly, top.x1 + 32, ly, INK, FRAME_WEIGHT, 3);
        pageText(g, top.x1 + 36, ly, limit, TICK_TEXT, TextAlign::Start, TextBase::Middle);
    }
    drawBoxAxes(g, top, xa, ya);

    // The monitoring values: two rows of two panels.
    std::string node = "(";
    node.append(std::to_string(setup.IMON))
        .append(", ")
        .append(std::to_string(setup.JMON))
        .append(")");
    const char* const symbols[4] = {"U", "V", "P", "T"};
    const char* const units[4] = {" [m/s]", " [m/s]", " [Pa]", " [K]"};
    const float half = (w - 70) / 2;
    for (int k = 0; k < 4; ++k) {
        const float x0 = left + (k % 2) * (half + 70);
        const float y1 = top.y0 - 34 - static_cast<float>(k / 2) * (smallH + 34);
        std::string title(symbols[k]);
        title.append(node).append(units[k]);
        monitorPanel(g, {x0, y1 - smallH, x0 + half, y1}, xs, rows, k, xa, title);
    }
    drawTitlesAt(g, left, o.pageWidth, pageH, o.title,
                 "Residuals of the last run, values at the monitoring node " + node);
    g.WAITKEY();
    g.PLOTPEN(0, 0, PEN_FINISH);
}

}  // namespace fd
