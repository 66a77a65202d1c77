#include "plots/figure_frame.hpp"

#include <algorithm>
#include <cmath>

#include "graphics/figure_text.hpp"
#include "plots/figure_draw.hpp"

namespace fd {

namespace {

constexpr float PAD = 4, TICK = 3.5f, GAP = 3;
constexpr float BAR_THICK = 10, BAR_GAP = 10, STRIP_HEIGHT = 120;
constexpr float TITLE_BLOCK = PAD + TITLE_TEXT + 5 + LABEL_TEXT + 12;
constexpr double MM = 1000;  // axes are labelled in millimetres

float xAxisBlock() { return TICK + GAP + TICK_TEXT * CAP_HEIGHT + 6 + LABEL_TEXT + PAD; }

// Below the plot when the bar lies there: a gap, the bar, its labels and title.
float belowBarBlock() { return 14 + 8 + TICK + GAP + TICK_TEXT + 5 + LABEL_TEXT; }

float rightBarBlock(float barLabelWidth) {
    return BAR_GAP + BAR_THICK + TICK + GAP + barLabelWidth + 6 + LABEL_TEXT + PAD;
}

float leftBlock(const WorldBox& w) {
    return PAD + LABEL_TEXT + 6 + widestTickLabel(w.y0 * MM, w.y1 * MM, TICK_TEXT) + GAP + TICK;
}

}  // namespace

float widestTickLabel(double lo, double hi, float size) {
    float widest = 0;
    for (int target : {8, 4}) {
        const TickSet t = niceTicks(lo, hi, target);
        for (double v : t.values) widest = std::max(widest, textWidth(tickText(v, t.step), size));
    }
    return widest;
}

TickSet axisTicks(double lo, double hi, float length, float size, bool horizontal) {
    for (int target = 8; target >= 2; --target) {
        const TickSet t = niceTicks(lo, hi, target);
        if (t.values.size() < 2) return t;
        const double spacing = length * t.step / (hi - lo);
        float need = size * CAP_HEIGHT + 6;
        if (horizontal)
            for (double v : t.values)
                need = std::max(need, textWidth(tickText(v, t.step), size) + 8);
        if (spacing >= need) return t;
    }
    // Not even two labels fit: the one round value nearest the middle, so
    // no label stands for a value it does not hold.
    double step = niceNumber(hi - lo, false);
    TickSet one = ticksAtStep(lo, hi, step);
    while (one.values.empty()) one = ticksAtStep(lo, hi, step = finerStep(step));
    const double middle = (lo + hi) / 2;
    const auto nearest = std::min_element(
        one.values.begin(), one.values.end(),
        [&](double a, double b) { return std::fabs(a - middle) < std::fabs(b - middle); });
    one.values = {*nearest};
    return one;
}

FieldLayout layoutField(const FigureOptions& o, const WorldBox& world, bool withBar,
                        float barLabelWidth, const ExtraMargins& extra) {
    const double ratio = o.aspect * world.height() / world.width();
    const float left = leftBlock(world) + extra.left;
    auto attempt = [&](BarPlace bar) {
        FieldLayout l;
        l.bar = bar;
        const float right =
            (bar == BarPlace::Right ? rightBarBlock(barLabelWidth) : 14) + extra.right;
        const float bottom =
            xAxisBlock() + (bar == BarPlace::Below ? belowBarBlock() : 0) + extra.bottom;
        const float titleBlock = TITLE_BLOCK + extra.top;
        float w = o.pageWidth - left - right;
        float h = static_cast<float>(w * ratio);
        if (o.heightLimit() > 0) {
            const float room = o.heightLimit() - titleBlock - bottom;
            if (h > room) {
                h = std::max(room, 1.0f);
                w = static_cast<float>(h / ratio);
            }
        }
        l.pageWidth = o.pageWidth;
        l.pageHeight = o.pageHeight > 0 ? o.pageHeight : titleBlock + h + bottom;
        const float x0 = left + (o.pageWidth - left - right - w) / 2;
        const float y1 = l.pageHeight - titleBlock;
        l.frame.plot = {x0, y1 - h, x0 + w, y1};
        l.frame.world = world;
        l.frame.sx = w / world.width();
        l.frame.sy = h / world.height();
        const PageRect& p = l.frame.plot;
        if (bar == BarPlace::Right)
            l.barRect = {p.x1 + BAR_GAP, p.y0, p.x1 + BAR_GAP + BAR_THICK, p.y1};
        if (bar == BarPlace::Below) {
            const float bw = std::min(w, 260.0f), top = p.y0 - xAxisBlock() - 10;
            const float cx = (p.x0 + p.x1) / 2;
            l.barRect = {cx - bw / 2, top - 8, cx + bw / 2, top};
        }
        return l;
    };
    if (!withBar) return attempt(BarPlace::None);
    const FieldLayout right = attempt(BarPlace::Right);
    if (right.frame.plot.y1 - right.frame.plot.y0 >= STRIP_HEIGHT) return right;
    return attempt(BarPlace::Below);
}

void drawTitlesAt(Graphics& g, float x, float pageWidth, float pageHeight, const std::string& title,
                  const std::string& subtitle) {
    const float top = pageHeight - PAD, room = pageWidth - x - PAD;
    auto fitted = [&](const std::string& t, float size, bool bold) {
        const float w = textWidth(t, size, bold);
        return w > room && w > 0 ? size * room / w : size;
    };
    pageText(g, x, top, title, fitted(title, TITLE_TEXT, true), TextAlign::Start, TextBase::Top, 0,
             INK, true);
    pageText(g, x, top - TITLE_TEXT - 5, subtitle, fitted(subtitle, LABEL_TEXT, false),
             TextAlign::Start, TextBase::Top, 0, DARK_GREY);
}

void drawTitleLines(Graphics& g, const FieldLayout& l, const std::string& title,
                    const std::string& subtitle) {
    drawTitlesAt(g, l.frame.plot.x0, l.pageWidth, l.pageHeight, title, subtitle);
}

float axisPosition(const AxisSpec& axis, double v, float a, float b) {
    if (axis.log) {
        const double l0 = std::log10(axis.lo), l1 = std::log10(axis.hi);
        return a + static_cast<float>((std::log10(v) - l0) / (l1 - l0)) * (b - a);
    }
    return a + static_cast<float>((v - axis.lo) / (axis.hi - axis.lo)) * (b - a);
}

std::string decadeText(double v) {
    return powerOfTen(static_cast<int>(std::lround(std::log10(v))));
}

std::vector<double> decadeTicks(double lo, double hi, float length, float size) {
    const int e0 = static_cast<int>(std::ceil(std::log10(lo) - 1e-9));
    const int e1 = static_cast<int>(std::floor(std::log10(hi) + 1e-9));
    const int n = e1 - e0 + 1;
    if (n <= 0) return {};
    const float need = size * CAP_HEIGHT + 8;
    int every = 1;
    while (n > 1 && length * every / (std::log10(hi) - std::log10(lo)) < need && every < 100)
        ++every;
    std::vector<double> ticks;
    for (int e = e0; e <= e1; e += every) ticks.push_back(std::pow(10.0, e));
    return ticks;
}

void drawBoxAxes(Graphics& g, const PageRect& p, const AxisSpec& x, const AxisSpec& y) {
    pageRect(g, p, INK, FRAME_WEIGHT);
    const TickSet xt = axisTicks(x.lo, x.hi, p.x1 - p.x0, TICK_TEXT, true);
    for (double v : xt.values) {
        const float px = axisPosition(x, v, p.x0, p.x1);
        pageLine(g, px, p.y0, px, p.y0 - TICK, INK, FRAME_WEIGHT * 0.8f);
        pageText(g, px, p.y0 - TICK - GAP, tickText(v, xt.step), TICK_TEXT, TextAlign::Centre,
                 TextBase::Top);
    }
    std::vector<std::pair<double, std::string>> yLabels;
    if (y.log) {
        for (double v : decadeTicks(y.lo, y.hi, p.y1 - p.y0, TICK_TEXT))
            yLabels.emplace_back(v, decadeText(v));
    } else {
        const TickSet yt = axisTicks(y.lo, y.hi, p.y1 - p.y0, TICK_TEXT, false);
        for (double v : yt.values) yLabels.emplace_back(v, tickText(v, yt.step));
    }
    float widest = 0;
    for (const auto& [v, t] : yLabels) {
        const float py = axisPosition(y, v, p.y0, p.y1);
        widest = std::max(widest, textWidth(t, TICK_TEXT));
        pageLine(g, p.x0, py, p.x0 - TICK, py, INK, FRAME_WEIGHT * 0.8f);
        pageText(g, p.x0 - TICK - GAP, py, t, TICK_TEXT, TextAlign::End, TextBase::Middle);
    }
    const float xTitleY = p.y0 - TICK - GAP - TICK_TEXT * CAP_HEIGHT - 6;
    pageText(g, (p.x0 + p.x1) / 2, xTitleY, x.title, LABEL_TEXT, TextAlign::Centre, TextBase::Top);
    pageText(g, p.x0 - TICK - GAP - widest - 6, (p.y0 + p.y1) / 2, y.title, LABEL_TEXT,
             TextAlign::Centre, TextBase::Bottom, 90);
}

void drawWorldAxes(Graphics& g, const FigureFrame& f, float aspect) {
    std::string yTitle = "y [mm]";
    if (aspect != 1) yTitle += ", y \u00d7 " + plainNumber(aspect);
    const WorldBox& w = f.world;
    drawBoxAxes(g, f.plot, {w.x0 * MM, w.x1 * MM, "x [mm]"}, {w.y0 * MM, w.y1 * MM, yTitle});
}

}  // namespace fd
