#include "plots/streamline_figure.hpp"

#include <algorithm>
#include <cmath>

#include "graphics/figure_text.hpp"
#include "plots/band_fill.hpp"
#include "plots/contour_figure.hpp"
#include "plots/field_figure.hpp"
#include "plots/figure_draw.hpp"
#include "plots/nice_ticks.hpp"
#include "plots/stream_function.hpp"
#include "solver/node_velocity.hpp"

namespace fd {

namespace {

// The speed map: white to a light blue, so the lines stay the figure.
RgbColour lightSpeed(double t) {
    return towardsWhite(mapColour(ColourMapKind::RedBlue, 0.5 - 0.4 * t), 0.3);
}
constexpr RgbColour STREAMLINE{25, 25, 25};
constexpr RgbColour DIVIDING{180, 30, 30};
constexpr float MARK = 3.2f;  // the reattachment marks' size

// A small triangle on the hot wall pointing at the point, its x/HSMALL
// over the frame; labels that would overlap move right.
void reattachmentMarks(Graphics& g, const SolverState& s, const FigureFrame& f,
                       const StreamlineFeatures& e, float pageWidth) {
    const double wall = ductBox(s).y1;
    if (wall > f.world.y1 + 1e-9) return;
    float free = -1e30f;
    for (float x : e.reattachments) {
        if (x < f.world.x0 || x > f.world.x1) continue;
        const float px = f.px(x), py = f.py(wall);
        PlotPath mark;
        mark.moveTo(px, py);
        mark.lineTo(px - MARK, py - MARK * 1.6f);
        mark.lineTo(px + MARK, py - MARK * 1.6f);
        mark.closed = true;
        mark.colour = DIVIDING;
        g.addPath(std::move(mark));
        const std::string label = reattachmentLabel(s, x);
        const float w = textWidth(label, TICK_TEXT);
        const float lx =
            std::min(std::max({px, free + w / 2 + 6, w / 2 + 4}), pageWidth - w / 2 - 4);
        pageText(g, lx, f.plot.y1 + 3, label, TICK_TEXT, TextAlign::Centre, TextBase::Bottom, 0,
                 DIVIDING);
        free = lx + w / 2;
    }
}

// Speed at every node: interior nodes from their faces, boundary nodes from
// the face next to them.
Field nodeSpeeds(const SolverState& s) {
    Field sp{};
    const int NI = s.grid.NI, NJ = s.grid.NJ;
    sp.sizeFor(NI, NJ);
    for (int I = 1; I <= NI; ++I)
        for (int J = 1; J <= NJ; ++J) {
            const bool inside = I > 1 && I < NI && J > 1 && J < NJ;
            const float u = inside ? uAtNode(s, I, J) : s.fld.U(std::clamp(I, 2, NI), J);
            const float v = inside ? vAtNode(s, I, J) : s.fld.V(I, std::clamp(J, 2, NJ));
            sp(I, J) = std::hypot(u, v);
        }
    return sp;
}

void addLines(Graphics& g, const FieldFigure& fig, const DuctField& psi,
              const std::vector<double>& levels, float width, RgbColour colour = STREAMLINE) {
    if (levels.empty()) return;
    PlotPath lines = isoLines(psi, fig.frame(), levels);
    lines.colour = colour;
    lines.lineWidth = width;
    fig.clipToPlot(lines);
    g.addPath(std::move(lines));
}

}  // namespace

std::vector<double> streamlineLevels(const StreamlineFeatures& e, int count) {
    std::vector<double> levels;
    const double lo = std::min(e.coldWall, e.dividing), hi = std::max(e.coldWall, e.dividing);
    if (hi > lo) {
        const double step = niceNumber((hi - lo) / std::max(count, 2), true);
        for (double k = std::floor(lo / step) + 1; k * step < hi - step * 1e-6; k += 1)
            if (k * step > lo + step * 1e-6) levels.push_back(k * step);
    }
    for (const Eddy& eddy : e.eddies)
        for (float l : eddy.levels()) levels.push_back(l);
    std::sort(levels.begin(), levels.end());
    return levels;
}

void drawStreamlineFigure(Graphics& g, SolverState& s, const FigureOptions& o) {
    const WorldBox window = figureWindow(s, o);
    const Field speed = nodeSpeeds(s);
    const DuctField sp = ductField(s, {"SPEED", speed, s.grid.X, s.grid.Y});
    const ValueRange sr = visibleRange(sp, window.width() > 0 ? window : ductBox(s));
    const std::vector<double> edges = contourEdges(0, sr.any ? sr.hi : 1, 10, {});
    BarBands bands;
    bands.edges = edges;
    for (std::size_t k = 0; k + 1 < edges.size(); ++k)
        bands.colours.push_back(lightSpeed((k + 0.5) / static_cast<double>(edges.size() - 1)));

    const Quantity q = quantityOf(QuantityKind::StreamFunction);
    FieldFigure fig(g, s, o, window, q, widestTickLabel(edges.front(), edges.back(), TICK_TEXT));
    const ContourGeometry geo = contourGeometry(sp, fig.frame(), edges, {});
    for (std::size_t k = 0; k < geo.bands.size(); ++k) {
        PlotPath band = geo.bands[k];
        band.colour = bands.colours[k];
        fig.clipToPlot(band);
        g.addPath(std::move(band));
    }
    const NodeWindow nodes{2, 1, s.grid.NI, s.grid.NJ - 1};  // where STRFN lies
    const DuctField psi = ductFieldOver(s, streamlineField(s), nodes);
    const ValueRange pr = visibleRange(psi, ductBox(s));
    const StreamlineFeatures e = streamlineFeatures(s);
    if (pr.any) {
        std::vector<double> levels = streamlineLevels(e, o.contours);
        if (!o.levels.empty()) levels.assign(o.levels.begin(), o.levels.end());
        addLines(g, fig, psi, levels, THIN_WEIGHT * 1.6f);
        std::vector<double> walls{e.dividingLevel};
        if (e.coldWallEddy) walls.push_back(e.coldWallLevel);
        addLines(g, fig, psi, walls, DATA_WEIGHT, DIVIDING);
    }
    reattachmentMarks(g, s, fig.frame(), e, fig.layout().pageWidth);
    if (pr.any) fig.note("red: the dividing streamline");
    fig.finish(bands, pr, geo.skipped, quantityOf(QuantityKind::Speed).label());
}

}  // namespace fd
