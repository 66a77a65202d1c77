#include "plots/vector_figure.hpp"

#include <algorithm>
#include <cmath>

#include "graphics/figure_text.hpp"
#include "plots/field_figure.hpp"
#include "plots/figure_draw.hpp"
#include "plots/nice_ticks.hpp"

namespace fd {

namespace {

constexpr double MAP_TOP = 0.85;  // magma's lightest part does not read on paper
constexpr float SHAFT = 0.75f;
constexpr double MIN_REFERENCE = 14;  // points

struct Arrow {
    float x, y;   // lattice point, page
    double u, v;  // m/s
    double speed;
};

void drawArrow(Graphics& g, float x0, float y0, float x1, float y1, RgbColour c) {
    const float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (!(len > 0.4f)) return;
    const float head = std::clamp(len * 0.35f, 2.0f, 4.5f), half = head * 0.4f;
    const float ux = dx / len, uy = dy / len;
    const float bx = x1 - ux * head, by = y1 - uy * head;
    pageLine(g, x0, y0, bx + ux * 0.3f, by + uy * 0.3f, c, SHAFT);
    PlotPath tip;
    tip.moveTo(x1, y1);
    tip.lineTo(bx - uy * half, by + ux * half);
    tip.lineTo(bx + uy * half, by - ux * half);
    tip.closed = true;
    tip.colour = c;
    g.addPath(std::move(tip));
}

std::vector<Arrow> latticeArrows(const SolverState& s, const FigureFrame& f, float d) {
    const DuctField U = ductPoints(s, NodeVariable::U);
    const DuctField V = ductPoints(s, NodeVariable::V);
    std::vector<Arrow> arrows;
    const PageRect& p = f.plot;
    const int nx = std::max(1, static_cast<int>((p.x1 - p.x0) / d));
    const int ny = std::max(1, static_cast<int>((p.y1 - p.y0) / d));
    const float ox = p.x0 + ((p.x1 - p.x0) - (nx - 1) * d) / 2;
    const float oy = p.y0 + ((p.y1 - p.y0) - (ny - 1) * d) / 2;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const float x = ox + i * d, y = oy + j * d;
            const double wx = f.world.x0 + (x - p.x0) / f.sx, wy = f.world.y0 + (y - p.y0) / f.sy;
            const double u = sampleAt(U, wx, wy), v = sampleAt(V, wx, wy);
            if (std::isfinite(u) && std::isfinite(v))
                arrows.push_back({x, y, u, v, std::hypot(u, v)});
        }
    return arrows;
}

}  // namespace

float arrowSpacing(float w, float h) { return std::clamp(std::min(w, h) / 6, 10.0f, 24.0f); }

void drawVectorFigure(Graphics& g, const SolverState& s, const FigureOptions& o) {
    const Quantity speed = quantityOf(QuantityKind::Speed);
    // The speed range decides the bar's labels before the layout.
    const WorldBox window = figureWindow(s, o);
    double vmax = 0;
    {
        FigureFrame probe;
        probe.world = window.width() > 0 && window.height() > 0 ? window : ductBox(s);
        probe.plot = {
            0, 0, 400,
            static_cast<float>(400 * o.aspect * probe.world.height() / probe.world.width())};
        probe.sx = 400 / probe.world.width();
        probe.sy = probe.plot.y1 / probe.world.height();
        for (const Arrow& a : latticeArrows(s, probe, 4)) vmax = std::max(vmax, a.speed);
    }
    const double top = vmax > 0 ? vmax : 1;
    FieldFigure fig(g, s, o, window, speed, widestTickLabel(0, top, TICK_TEXT));
    const FigureFrame& f = fig.frame();
    const float d = arrowSpacing(f.plot.x1 - f.plot.x0, f.plot.y1 - f.plot.y0);
    const std::vector<Arrow> arrows = latticeArrows(s, f, d);
    double shown = 0;
    for (const Arrow& a : arrows) shown = std::max(shown, a.speed);
    const double perSpeed = d / 1.3 / (shown > 0 ? shown : 1) * o.vectorScale;  // points per m/s
    // The reference: the round speed nearest the fastest arrow, not much above it.
    double ref = shown > 0 ? niceNumber(shown, true) : 1;
    if (ref > 1.25 * shown && shown > 0) ref = finerStep(ref);
    // Long enough to read, whatever the arrows' size: the next round speed up.
    while (shown > 0 && ref * perSpeed < MIN_REFERENCE && ref < 10 * shown)
        ref = niceNumber(ref * 1.5, true) > ref ? niceNumber(ref * 1.5, true) : ref * 2;
    const ColourScale scale{ColourMapKind::Magma, 0, top / MAP_TOP};
    for (const Arrow& a : arrows) {
        const float hx = static_cast<float>(a.u * perSpeed / 2);
        const float hy = static_cast<float>(a.v * perSpeed / 2 * f.sy / f.sx);
        drawArrow(g, a.x - hx, a.y - hy, a.x + hx, a.y + hy, scale.at(a.speed));
    }
    // The reference arrow over the plot's right end, its speed beside it.
    const float len = static_cast<float>(ref * perSpeed), y = f.plot.y1 + 5;
    drawArrow(g, f.plot.x1 - len, y, f.plot.x1, y, INK);
    pageText(g, f.plot.x1 - len - 4, y, plainNumber(ref) + " m/s", TICK_TEXT, TextAlign::End,
             TextBase::Middle);
    ValueRange r;
    r.any = shown > 0;
    r.hi = shown;
    fig.finish(rampOf(scale, 0, top), r, false);
}

}  // namespace fd
