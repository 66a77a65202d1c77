#include "plots/band_fill.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace fd {

namespace {

struct Vertex {
    double x, y, v;  // page points, value
};

using Polygon = std::vector<Vertex>;

// Keeps the part with sign * (v - level) >= 0 (Sutherland-Hodgman on the
// value, which is linear along each edge).
Polygon clipByValue(const Polygon& in, double level, double sign) {
    Polygon out;
    const std::size_t n = in.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Vertex& a = in[k];
        const Vertex& b = in[(k + 1) % n];
        const double da = sign * (a.v - level), db = sign * (b.v - level);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            const double t = da / (da - db);
            out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), level});
        }
    }
    return out;
}

void addPolygon(PlotPath& p, const Polygon& poly) {
    if (poly.size() < 3) return;
    p.moveTo(static_cast<float>(poly[0].x), static_cast<float>(poly[0].y));
    for (std::size_t k = 1; k < poly.size(); ++k)
        p.lineTo(static_cast<float>(poly[k].x), static_cast<float>(poly[k].y));
}

int bandOf(const std::vector<double>& edges, double v) {
    const auto it = std::upper_bound(edges.begin() + 1, edges.end() - 1, v);
    return static_cast<int>(it - edges.begin()) - 1;
}

class CellCutter {
public:
    CellCutter(ContourGeometry& out, const std::vector<double>& edges,
               std::vector<double> lineLevels)
        : out_(out), edges_(edges), levels_(std::move(lineLevels)) {
        std::sort(levels_.begin(), levels_.end());
    }

    void cell(const std::array<Vertex, 4>& c) {
        const Vertex m{(c[0].x + c[1].x + c[2].x + c[3].x) / 4,
                       (c[0].y + c[1].y + c[2].y + c[3].y) / 4,
                       (c[0].v + c[1].v + c[2].v + c[3].v) / 4};
        const int b = bandOf(edges_, c[0].v);
        bool one = true;
        double lo = c[0].v, hi = c[0].v;
        for (const Vertex& q : c) {
            one = one && bandOf(edges_, q.v) == b;
            lo = std::min(lo, q.v);
            hi = std::max(hi, q.v);
        }
        // A line level in lo < L <= hi crosses the cell even inside one band.
        const auto next = std::upper_bound(levels_.begin(), levels_.end(), lo);
        one = one && (next == levels_.end() || *next > hi);
        if (one) {  // the common case: no level crosses the cell
            addPolygon(out_.bands[static_cast<std::size_t>(b)], {c[0], c[1], c[2], c[3]});
            return;
        }
        for (int k = 0; k < 4; ++k) triangle({c[k], c[(k + 1) % 4], m});
    }

private:
    void triangle(const Polygon& t) {
        double lo = t[0].v, hi = t[0].v;
        for (const Vertex& q : t) {
            lo = std::min(lo, q.v);
            hi = std::max(hi, q.v);
        }
        const int first = bandOf(edges_, lo), last = bandOf(edges_, hi);
        const int bands = static_cast<int>(edges_.size()) - 1;
        for (int k = first; k <= last; ++k) {
            Polygon piece = t;
            if (k > 0) piece = clipByValue(piece, edges_[static_cast<std::size_t>(k)], 1);
            if (k < bands - 1)
                piece = clipByValue(piece, edges_[static_cast<std::size_t>(k) + 1], -1);
            addPolygon(out_.bands[static_cast<std::size_t>(k)], piece);
        }
        for (double L : levels_)
            if (lo < L && L <= hi) isoSegment(t, L);
    }

    // The level crosses the two edges whose ends lie on either side of it.
    void isoSegment(const Polygon& t, double L) {
        std::array<Vertex, 2> ends{};
        int n = 0;
        for (int k = 0; k < 3 && n < 2; ++k) {
            const Vertex& a = t[static_cast<std::size_t>(k)];
            const Vertex& b = t[static_cast<std::size_t>((k + 1) % 3)];
            if ((a.v >= L) == (b.v >= L)) continue;
            const double s = (L - a.v) / (b.v - a.v);
            ends[static_cast<std::size_t>(n++)] = {a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), L};
        }
        if (n < 2) return;
        out_.lines.moveTo(static_cast<float>(ends[0].x), static_cast<float>(ends[0].y));
        out_.lines.lineTo(static_cast<float>(ends[1].x), static_cast<float>(ends[1].y));
    }

    ContourGeometry& out_;
    const std::vector<double>& edges_;
    std::vector<double> levels_;  // ascending
};

bool cellVisible(const DuctField& f, const WorldBox& w, int I, int J) {
    const double x0 = f.xs[I - 1], x1 = f.xs[I], y0 = f.ys[J - 1], y1 = f.ys[J];
    return x1 > x0 && y1 > y0 && x1 > w.x0 && x0 < w.x1 && y1 > w.y0 && y0 < w.y1;
}

// The level's crossing on the edge from a to b (their values on either side).
PagePoint crossing(const Vertex& a, const Vertex& b, double L) {
    const double t = (L - a.v) / (b.v - a.v);
    return {static_cast<float>(a.x + t * (b.x - a.x)), static_cast<float>(a.y + t * (b.y - a.y))};
}

// Marching squares in one cell, corners in order around it: a segment
// across each pair of edges the level crosses; at a saddle the centre's
// value (the corners' mean) says which pair of corners the level parts.
void cellLines(PlotPath& out, const std::array<Vertex, 4>& c, double L) {
    bool above[4];
    int count = 0;
    for (int k = 0; k < 4; ++k) count += above[k] = c[static_cast<std::size_t>(k)].v >= L;
    if (count == 0 || count == 4) return;
    auto edge = [&](int k) {
        return crossing(c[static_cast<std::size_t>(k)], c[static_cast<std::size_t>((k + 1) % 4)],
                        L);
    };
    auto segment = [&](PagePoint a, PagePoint b) {
        if (a.x == b.x && a.y == b.y) return;  // a lone node on the level
        out.moveTo(a.x, a.y);
        out.lineTo(b.x, b.y);
    };
    // Cuts off corner k: its two edges joined; not across the cell from one
    // node on the level to the other (a wall's corner, whose level runs
    // along the walls).
    auto cutOff = [&](int k) {
        if (c[static_cast<std::size_t>((k + 3) % 4)].v == L &&
            c[static_cast<std::size_t>((k + 1) % 4)].v == L)
            return;
        segment(edge((k + 3) % 4), edge(k));
    };
    if (count == 2 && above[0] == above[2]) {  // a saddle
        const bool centreAbove = (c[0].v + c[1].v + c[2].v + c[3].v) / 4 >= L;
        for (int k = 0; k < 4; ++k)
            if (above[k] != centreAbove) cutOff(k);
        return;
    }
    // One corner apart from the other three, or two neighbours from two.
    if (count == 1 || count == 3) {
        for (int k = 0; k < 4; ++k)
            if (above[k] == (count == 1)) cutOff(k);
        return;
    }
    int first = 0;  // the first edge the level crosses, then the other one
    while (above[first] == above[(first + 1) % 4]) ++first;
    int second = first + 1;
    while (above[second % 4] == above[(second + 1) % 4]) ++second;
    segment(edge(first), edge(second % 4));
}

// The cells of the field in the window, each with its corners in page
// points (in order around the cell) or left out for a non-finite corner.
template <typename Visit>
bool forEachCell(const DuctField& f, const FigureFrame& frame, Visit visit) {
    bool skipped = false;
    for (int I = f.I0; I < f.I1; ++I)
        for (int J = f.J0; J < f.J1; ++J) {
            if (!cellVisible(f, frame.world, I, J)) continue;
            const int is[4] = {I, I + 1, I + 1, I}, js[4] = {J, J, J + 1, J + 1};
            std::array<Vertex, 4> c{};
            bool finiteCell = true;
            for (int k = 0; k < 4; ++k) {
                const double v = f.at(is[k], js[k]);
                finiteCell = finiteCell && std::isfinite(v);
                c[static_cast<std::size_t>(k)] = {frame.px(f.xs[is[k] - 1]),
                                                  frame.py(f.ys[js[k] - 1]), v};
            }
            if (finiteCell)
                visit(c);
            else
                skipped = true;
        }
    return skipped;
}

}  // namespace

PlotPath isoLines(const DuctField& f, const FigureFrame& frame, const std::vector<double>& levels) {
    PlotPath out;
    forEachCell(f, frame, [&](const std::array<Vertex, 4>& c) {
        for (double L : levels) cellLines(out, c, L);
    });
    return out;
}

ContourGeometry contourGeometry(const DuctField& f, const FigureFrame& frame,
                                const std::vector<double>& edges,
                                const std::vector<double>& lineLevels) {
    ContourGeometry out;
    if (edges.size() < 2) return out;
    std::vector<double> ascending = edges;
    std::sort(ascending.begin(), ascending.end());
    out.bands.resize(ascending.size() - 1);
    CellCutter cutter(out, ascending, lineLevels);
    out.skipped = forEachCell(f, frame, [&](const std::array<Vertex, 4>& c) { cutter.cell(c); });
    return out;
}

double pathArea(const PlotPath& p) {
    double area = 0;
    for (std::size_t k = 0; k < p.subPathCount(); ++k) {
        const std::size_t from = p.starts[k];
        const std::size_t to = k + 1 < p.starts.size() ? p.starts[k + 1] : p.points.size();
        double a = 0;
        for (std::size_t i = from; i < to; ++i) {
            const PagePoint& u = p.points[i];
            const PagePoint& v = p.points[i + 1 < to ? i + 1 : from];
            a += double(u.x) * v.y - double(v.x) * u.y;
        }
        area += std::fabs(a) / 2;
    }
    return area;
}

}  // namespace fd
