#include "plots/sketch_figure.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "graphics/figure_text.hpp"
#include "plots/duct_field.hpp"
#include "plots/duct_outline.hpp"
#include "plots/field_figure.hpp"
#include "plots/figure_draw.hpp"
#include "plots/nice_ticks.hpp"

namespace fd {

namespace {

constexpr float HATCH = 3.5f;  // hatch marks outside the walls
constexpr RgbColour MONITOR{0, 114, 178}, PRESSURE{213, 94, 0};
constexpr float TABLE_LINE = TICK_TEXT + 4;

void marker(Graphics& g, float x, float y, RgbColour c) {
    PlotPath p;
    for (int k = 0; k < 24; ++k) {
        const double a = 2 * std::numbers::pi * k / 24;
        const float px = x + 2.6f * static_cast<float>(std::cos(a));
        const float py = y + 2.6f * static_cast<float>(std::sin(a));
        if (k == 0)
            p.moveTo(px, py);
        else
            p.lineTo(px, py);
    }
    p.closed = true;
    p.colour = c;
    g.addPath(std::move(p));
}

// Short slanted strokes on the outer side of a horizontal wall.
void hatch(Graphics& g, const FigureFrame& f, float y, float side) {
    for (float x = f.plot.x0 + 2; x <= f.plot.x1; x += 5)
        pageLine(g, x, y, x - HATCH * 0.7f, y + side * HATCH, MID_GREY, THIN_WEIGHT * 1.5f);
}

void markNode(Graphics& g, const FigureFrame& f, double x, double y, RgbColour c) {
    if (x < f.world.x0 || x > f.world.x1 || y < f.world.y0 || y > f.world.y1) return;
    marker(g, f.px(x), f.py(y), c);
}

std::string nodeText(int I, int J) {
    std::string t = "(";
    t.append(std::to_string(I)).append(", ").append(std::to_string(J)).append(")");
    return t;
}

struct TableEntry {
    std::string text;
    RgbColour mark = WHITE_PAPER;  // a marker before the text, unless white
};

std::vector<TableEntry> tableEntries(const SolverState& s) {
    const ProblemBlock& p = s.prob;
    return {
        {"Duct length: " + engineering(p.DUCTLEN, "m")},
        {"Inlet height: " + engineering(p.HSMALL, "m")},
        {"Duct height: " + engineering(p.HLARGE, "m")},
        {"Expansion at row " + std::to_string(p.JSTEP)},
        {"Inlet velocity: " + plainNumber(p.UIN) + " m/s"},
        {"Inlet Reynolds number: " + plainNumber(p.REYNOLD)},
        {"Viscosity: " + engineering(s.prop.FLUIDVIS, "Pa\u00b7s")},
        {"Density: " + plainNumber(s.prop.FLUIDDEN) + " kg/m\u00b3"},
        {"Grid: " + std::to_string(s.grid.NI) + " \u00d7 " + std::to_string(s.grid.NJ) + " nodes"},
        {"Gravity along \u2212x: " + plainNumber(p.GRAV) + " m/s\u00b2"},
        {"Monitoring node " + nodeText(s.report.IMON, s.report.JMON), MONITOR},
        {"Fixed-pressure node " + nodeText(s.pref.IPREF, s.pref.JPREF), PRESSURE},
    };
}

// Columns of the table that fit the page.
int tableColumns(const std::vector<TableEntry>& entries, float pageWidth) {
    float widest = 0;
    for (const TableEntry& e : entries)
        widest = std::max(widest, textWidth(e.text, TICK_TEXT) + 10);
    return std::clamp(static_cast<int>((pageWidth - 16) / (widest + 12)), 1, 3);
}

std::string kelvin(double t) { return plainNumber(t) + " K"; }

}  // namespace

std::string engineering(double v, const std::string& unit) {
    static const struct {
        double factor;
        const char* prefix;
    } PREFIXES[] = {{1e-6, "\u00b5"}, {1e-3, "m"}, {1, ""}, {1e3, "k"}};
    const double a = std::fabs(v);
    std::size_t k = 2;
    if (a > 0) {
        k = 0;
        while (k + 1 < std::size(PREFIXES) && a >= PREFIXES[k + 1].factor) ++k;
    }
    return plainNumber(v / PREFIXES[k].factor) + " " + PREFIXES[k].prefix + unit;
}

void drawSketchFigure(Graphics& g, const SolverState& s, const FigureOptions& o) {
    const ProblemBlock& p = s.prob;
    const std::string inlet = std::string("Inlet, ") + (p.PARABOLIC ? "parabolic" : "uniform") +
                              ", " + plainNumber(p.UIN) + " m/s, " + kelvin(p.TCOLD);
    const std::string step = "Step wall, adiabatic";
    const std::vector<TableEntry> entries = tableEntries(s);
    const int columns = tableColumns(entries, o.pageWidth);
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    ExtraMargins extra;
    extra.bottom = 12 + rows * TABLE_LINE + 6;
    extra.right = textWidth("Outlet", TICK_TEXT) + 8;
    const WorldBox window = figureWindow(s, o);
    const WorldBox shown = window.width() > 0 && window.height() > 0 ? window : ductBox(s);
    const FieldLayout l = layoutField(o, shown, false, 0, extra);
    g.beginFigure(l.pageWidth, l.pageHeight);
    const FigureFrame& f = l.frame;
    drawGridLines(g, s, f, LIGHT_GREY, THIN_WEIGHT * 0.8f);
    const WorldBox d = ductBox(s);
    // The inlet and the step named inside the duct at its left end, the
    // walls inside along them right of those names, the outlet outside.
    float leftNames = 0;
    if (shown.x0 <= d.x0) {
        const double hs = std::clamp<double>(p.HSMALL, shown.y0, shown.y1);
        pageText(g, f.plot.x0 + 4, f.py((shown.y0 + hs) / 2), inlet, TICK_TEXT, TextAlign::Start,
                 TextBase::Middle, 0, DARK_GREY);
        leftNames = textWidth(inlet, TICK_TEXT);
        if (hs < shown.y1) {
            pageText(g, f.plot.x0 + 4, f.py((hs + shown.y1) / 2), step, TICK_TEXT, TextAlign::Start,
                     TextBase::Middle, 0, DARK_GREY);
            leftNames = std::max(leftNames, textWidth(step, TICK_TEXT));
        }
    }
    const float wallX = (f.plot.x0 + leftNames + 8 + f.plot.x1) / 2;
    if (shown.y1 >= d.y1) {
        hatch(g, f, f.py(d.y1), 1);
        pageText(g, wallX, f.plot.y1 - 3, "Hot wall, " + kelvin(p.THOT), TICK_TEXT,
                 TextAlign::Centre, TextBase::Top);
    }
    if (shown.y0 <= d.y0) {
        hatch(g, f, f.py(d.y0), -1);
        pageText(g, wallX, f.plot.y0 + 3, "Cold wall, " + kelvin(p.TCOLD), TICK_TEXT,
                 TextAlign::Centre, TextBase::Bottom);
    }
    if (shown.x1 >= d.x1)
        pageText(g, f.plot.x1 + 5, (f.plot.y0 + f.plot.y1) / 2, "Outlet", TICK_TEXT,
                 TextAlign::Start, TextBase::Middle, 0, DARK_GREY);
    drawDuctWalls(g, s, f);
    markNode(g, f, s.grid.X(s.report.IMON), s.grid.Y(s.report.JMON), MONITOR);
    markNode(g, f, s.grid.X(s.pref.IPREF), s.grid.Y(s.pref.JPREF), PRESSURE);
    drawWorldAxes(g, f, o.aspect);
    // The data table under the axes, column by column.
    const float tableTop = 6 + rows * TABLE_LINE, columnWidth = (o.pageWidth - 16) / columns;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int c = static_cast<int>(k) / rows, r = static_cast<int>(k) % rows;
        const float x = 8 + c * columnWidth, y = tableTop - static_cast<float>(r) * TABLE_LINE;
        float tx = x;
        if (!(entries[k].mark == WHITE_PAPER)) {
            marker(g, x + 3, y - TICK_TEXT * CAP_HEIGHT / 2, entries[k].mark);
            tx += 10;
        }
        pageText(g, tx, y, entries[k].text, TICK_TEXT, TextAlign::Start, TextBase::Top);
    }
    drawTitleLines(g, l, o.title,
                   figureSubtitle("Problem sketch: grid and boundary conditions", o));
    g.WAITKEY();
    g.PLOTPEN(0, 0, PEN_FINISH);
}

}  // namespace fd
