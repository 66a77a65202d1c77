#include "plots/study_plot.hpp"

#include <algorithm>
#include <cmath>

#include "common/format.hpp"
#include "plots/nice_ticks.hpp"

namespace fd {

namespace {

// The frame of all panels; each length has a panel of its own, stacked
// from the top, sharing the x axis, which is labelled under the lowest.
constexpr float X0 = 1.3f, Y0 = 1.2f, W = 7.0f, H = 5.6f, GAP = 0.35f;
constexpr float LABEL = 0.14f, TITLE = 0.2f;
constexpr float LIMIT_RADIUS = 0.1f, PAD = 0.15f;         // the limit's circle, the margin
constexpr int AXIS_COLOUR = 15;                           // black on paper
constexpr int SERIES_COLOURS[] = {4, 1, 2, 5, 6, 12, 9};  // red, blue, green, ...

struct Range {
    double lo = INFINITY, hi = -INFINITY;
    void add(double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // An empty range becomes 0..1, a single value a band around it; then a
    // margin of PAD plot units each side of an axis of the given length
    // keeps the points and the limit's circle off the frame, not across 0
    // (a cell size of 0, where a refinement's limit stands, stays at the
    // edge).
    void settle(float length) {
        if (!(lo <= hi)) *this = {0.0, 1.0};
        if (lo == hi) {
            const double d = 0.05 * std::max(1.0, std::fabs(lo));
            *this = {lo - d, hi + d};
        }
        const double m = (hi - lo) * PAD / (length - 2.0 * PAD);
        lo = lo >= 0.0 ? std::max(0.0, lo - m) : lo - m;
        hi = hi <= 0.0 ? std::min(0.0, hi + m) : hi + m;
    }
};

// One axis: the range the frame spans, the round ticks inside it (the
// figures' niceTicks) with the decimals their labels need, and the
// plot-unit interval it maps onto.
struct Axis {
    Range r;
    TickSet t;
    int decimals;
    float p0, length;
    float at(double v) const {
        return p0 + static_cast<float>((v - r.lo) / (r.hi - r.lo)) * length;
    }
};

Axis axisOf(Range r, float p0, float length) {
    r.settle(length);
    const TickSet t = niceTicks(r.lo, r.hi, 6);
    const int decimals =
        t.step > 0 ? std::max(0, -static_cast<int>(std::floor(std::log10(t.step) + 1e-9))) : 0;
    return {r, t, decimals, p0, length};
}

// Plain decimals; a whole number without its point.
std::string tickText(double v, int decimals) {
    std::string t = fmtFixed(std::fabs(v) < 1e-12 ? 0.0 : v, 16, decimals);
    t = t.substr(t.find_first_not_of(' '));
    if (decimals == 0 && t.back() == '.') t.pop_back();
    return t;
}

void text(Graphics& g, float x, float y, float height, const std::string& s, float angle = 0) {
    g.STROKETEXT(x, y, height, s, angle, static_cast<int>(s.size()));
}

void line(Graphics& g, float x0, float y0, float x1, float y1) {
    g.PLOTPEN(x0, y0, PEN_MOVE);
    g.PLOTPEN(x1, y1, PEN_DRAW);
}

Range xRange(const StudyPlotData& d) {
    Range x;
    for (double v : d.xs) x.add(v);
    for (const StudySeries& s : d.series) {
        for (const StudyPoint& p : s.points) x.add(p.x);
        if (!std::isnan(s.limit)) x.add(0.0);
    }
    return x;
}

Range valueRange(const StudySeries& s) {
    Range y;
    for (const StudyPoint& p : s.points) y.add(p.value);
    if (!std::isnan(s.limit)) y.add(s.limit);
    return y;
}

// A panel's frame with its value ticks, and x ticks (labelled on the lowest).
void panelFrame(Graphics& g, const Axis& x, const Axis& y, bool xLabels) {
    g.PENCOLOUR(AXIS_COLOUR);
    const float top = y.p0 + y.length;
    line(g, X0, y.p0, X0 + W, y.p0);
    g.PLOTPEN(X0 + W, top, PEN_DRAW);
    g.PLOTPEN(X0, top, PEN_DRAW);
    g.PLOTPEN(X0, y.p0, PEN_DRAW);
    for (const double v : x.t.values) {
        const float px = x.at(v);
        line(g, px, y.p0, px, y.p0 + 0.08f);
        if (!xLabels) continue;
        const std::string t = tickText(v, x.decimals);
        text(g, px - 0.5f * LABEL * Graphics::TEXTWIDTH(t), y.p0 - 0.3f, LABEL, t);
    }
    for (const double v : y.t.values) {
        const float py = y.at(v);
        line(g, X0, py, X0 + 0.08f, py);
        const std::string t = tickText(v, y.decimals);
        text(g, X0 - 0.12f - LABEL * Graphics::TEXTWIDTH(t), py - 0.5f * LABEL, LABEL, t);
    }
}

// Points joined in order of x, each a disc (open where the run did not
// converge); the limit a larger open circle at x = 0 with a dashed line to
// the point nearest it.
void seriesLine(Graphics& g, const Axis& x, const Axis& y, const StudySeries& s, int colour) {
    std::vector<StudyPoint> p = s.points;
    std::sort(p.begin(), p.end(),
              [](const StudyPoint& a, const StudyPoint& b) { return a.x < b.x; });
    g.PENCOLOUR(colour);
    for (std::size_t k = 0; k < p.size(); ++k)
        g.PLOTPEN(x.at(p[k].x), y.at(p[k].value), k == 0 ? PEN_MOVE : PEN_DRAW);
    for (const StudyPoint& q : p) g.DISC(x.at(q.x), y.at(q.value), q.converged ? -0.05f : 0.06f);
    if (std::isnan(s.limit) || p.empty()) return;
    const float x0 = x.at(0.0), y0 = y.at(s.limit), x1 = x.at(p.front().x);
    g.DISC(x0, y0, LIMIT_RADIUS);
    for (float px = x0 + 0.1f; px < x1; px += 0.2f) line(g, px, y0, std::min(px + 0.1f, x1), y0);
}

// The name (and the extrapolated value) at the panel's upper right.
void panelLabel(Graphics& g, const Axis& y, const StudySeries& s, int colour) {
    std::string label = s.name;
    if (!std::isnan(s.limit)) label += "   extrapolated " + tickText(s.limit, 4);
    const float w = LABEL * Graphics::TEXTWIDTH(label);
    g.PENCOLOUR(colour);
    text(g, X0 + W - 0.15f - w, y.p0 + y.length - 0.3f, LABEL, label);
}

}  // namespace

void drawStudyPlot(Graphics& g, const StudyPlotData& d) {
    const int n = std::max<int>(1, static_cast<int>(d.series.size()));
    const float panel = (H - GAP * static_cast<float>(n - 1)) / static_cast<float>(n);
    const Axis x = axisOf(xRange(d), X0, W);
    for (int k = 0; k < n; ++k) {
        const float bottom = Y0 + static_cast<float>(n - 1 - k) * (panel + GAP);
        const StudySeries none{"", {}, std::nan("")};
        const StudySeries& s = k < static_cast<int>(d.series.size()) ? d.series[k] : none;
        const Axis y = axisOf(valueRange(s), bottom, panel);
        const int colour = SERIES_COLOURS[static_cast<std::size_t>(k) % std::size(SERIES_COLOURS)];
        panelFrame(g, x, y, k == n - 1);
        seriesLine(g, x, y, s, colour);
        panelLabel(g, y, s, colour);
    }
    g.PENCOLOUR(AXIS_COLOUR);
    const float xw = 1.2f * LABEL * Graphics::TEXTWIDTH(d.xLabel);
    text(g, X0 + 0.5f * (W - xw), Y0 - 0.7f, 1.2f * LABEL, d.xLabel);
    const float yw = 1.2f * LABEL * Graphics::TEXTWIDTH(d.yLabel);
    text(g, X0 - 0.85f, Y0 + 0.5f * (H - yw), 1.2f * LABEL, d.yLabel, 90);
    text(g, X0, Y0 + H + 0.75f, TITLE, d.title);
    text(g, X0, Y0 + H + 0.35f, LABEL, d.subtitle);
}

}  // namespace fd
