#include "plots/contour_figure.hpp"

#include <algorithm>
#include <cmath>

#include "plots/band_fill.hpp"
#include "plots/colour_bar.hpp"
#include "plots/duct_outline.hpp"
#include "plots/field_figure.hpp"
#include "plots/figure_draw.hpp"
#include "plots/nice_ticks.hpp"

namespace fd {

namespace {

constexpr RgbColour ISO_LINE{35, 35, 35};
constexpr double SNAP = 1e-3;
constexpr RgbColour GRID_OVER_BANDS{110, 110, 110};

// The range is snapped to the data: values within a thousandth of the range
// past a round level (a round-off undershoot of a wall's 300 K) belong to
// the band inside it instead of opening a band of their own.
std::vector<double> niceEdges(double lo, double hi, int count) {
    const double step = niceNumber((hi - lo) / std::max(count, 1), true);
    const double snap = (hi - lo) * SNAP;
    std::vector<double> edges;
    const double first = std::floor((lo + snap) / step), last = std::ceil((hi - snap) / step);
    for (double k = first; k <= last && edges.size() < 10001; k += 1) edges.push_back(k * step);
    if (edges.size() < 2) edges.push_back(edges.back() + step);
    return edges;
}

}  // namespace

std::vector<double> contourEdges(double lo, double hi, int count,
                                 const std::vector<float>& levels) {
    if (levels.empty()) {
        if (!(hi > lo)) {  // a constant field: one band about its value
            const double half = lo != 0 ? std::fabs(lo) * 0.05 : 0.5;
            return {lo - half, lo + half};
        }
        return niceEdges(lo, hi, count);
    }
    std::vector<double> edges(levels.begin(), levels.end());
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    if (lo < edges.front()) edges.insert(edges.begin(), lo);
    if (hi > edges.back()) edges.push_back(hi);
    if (edges.size() < 2) edges.push_back(edges.back() + 1);
    return edges;
}

void drawContourFigure(Graphics& g, const SolverState& s, QuantityKind q, const FigureOptions& o) {
    const Quantity quantity = quantityOf(q);
    const WorldBox window = figureWindow(s, o);
    const DuctField df = ductPoints(s, nodeVariableOf(q));
    const ValueRange range = visibleRange(df, window);
    const std::vector<double> edges = contourEdges(range.lo, range.hi, o.contours, o.levels);
    const ColourScale scale = scaleFor(quantity.signedField, edges.front(), edges.back());
    const BarBands bands = bandsOf(edges, scale);
    const std::vector<double> lines(edges.begin() + 1, edges.end() - 1);

    FieldFigure fig(g, s, o, window, quantity,
                    widestTickLabel(edges.front(), edges.back(), TICK_TEXT));
    if (const std::string n = unsolvedNote(s, q); !n.empty()) fig.note(n);
    const ContourGeometry geo = contourGeometry(df, fig.frame(), edges, lines);
    for (std::size_t k = 0; k < geo.bands.size(); ++k) {
        PlotPath band = geo.bands[k];
        band.colour = bands.colours[k];
        fig.clipToPlot(band);
        g.addPath(std::move(band));
    }
    PlotPath iso = geo.lines;
    iso.colour = ISO_LINE;
    iso.lineWidth = THIN_WEIGHT;
    fig.clipToPlot(iso);
    g.addPath(std::move(iso));
    if (o.gridLines) drawGridLines(g, s, fig.frame(), GRID_OVER_BANDS, THIN_WEIGHT * 0.6f);
    fig.finish(bands, range, geo.skipped);
}

}  // namespace fd
