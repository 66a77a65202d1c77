#include "plots/duct_field.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fd {

namespace {

// The last node at or left of v, in 1..n-1, for positions ascending.
int cellBefore(const std::vector<double>& p, double v) {
    const auto it = std::upper_bound(p.begin(), p.end(), v);
    const int k = static_cast<int>(it - p.begin());
    return std::clamp(k, 1, static_cast<int>(p.size()) - 1);
}

}  // namespace

WorldBox ductBox(const SolverState& s) {
    const GridBlock& g = s.grid;
    return {(g.X(1) + g.X(2)) / 2.0, (g.Y(1) + g.Y(2)) / 2.0, (g.X(g.NI - 1) + g.X(g.NI)) / 2.0,
            (g.Y(g.NJ - 1) + g.Y(g.NJ)) / 2.0};
}

DuctField ductField(const SolverState& s, const PlotField& f) {
    const WorldBox d = ductBox(s);
    const int NI = s.grid.NI, NJ = s.grid.NJ;
    DuctField out{{}, {}, {}, NI, NJ, 1, NI, 1, NJ};
    for (int I = 1; I <= NI; ++I) out.xs.push_back(std::clamp<double>(f.XC(I), d.x0, d.x1));
    for (int J = 1; J <= NJ; ++J) out.ys.push_back(std::clamp<double>(f.YC(J), d.y0, d.y1));
    out.values.resize(static_cast<std::size_t>(NI) * static_cast<std::size_t>(NJ));
    for (int J = 1; J <= NJ; ++J)
        for (int I = 1; I <= NI; ++I)
            out.values[static_cast<std::size_t>(I - 1) + static_cast<std::size_t>(J - 1) * NI] =
                f.F(I, J);
    return out;
}

DuctField ductPoints(const SolverState& s, NodeVariable v) {
    const int NI = s.grid.NI, NJ = s.grid.NJ;
    DuctField out{{}, {}, {}, NI, NJ, 1, NI, 1, NJ};
    for (int I = 1; I <= NI; ++I) out.xs.push_back(ductPointX(s.grid, I));
    for (int J = 1; J <= NJ; ++J) out.ys.push_back(ductPointY(s.grid, J));
    out.values.resize(static_cast<std::size_t>(NI) * static_cast<std::size_t>(NJ));
    for (int J = 1; J <= NJ; ++J)
        for (int I = 1; I <= NI; ++I)
            out.values[static_cast<std::size_t>(I - 1) + static_cast<std::size_t>(J - 1) * NI] =
                ductValue(s, v, I, J);
    return out;
}

NodeVariable nodeVariableOf(QuantityKind k) {
    switch (k) {
    case QuantityKind::U: return NodeVariable::U;
    case QuantityKind::V: return NodeVariable::V;
    case QuantityKind::P: return NodeVariable::P;
    case QuantityKind::T: return NodeVariable::T;
    case QuantityKind::DEN: return NodeVariable::DEN;
    default: return NodeVariable::VIS;
    }
}

ValueRange visibleRange(const DuctField& f, const WorldBox& w) {
    ValueRange r;
    auto meets = [](double a0, double a1, double b0, double b1) { return a1 >= b0 && a0 <= b1; };
    for (int I = f.I0; I <= f.I1; ++I) {
        const double xl = f.xs[static_cast<std::size_t>(std::max(I - 2, 0))];
        const double xr = f.xs[static_cast<std::size_t>(std::min(I, f.NI - 1))];
        if (!meets(xl, xr, w.x0, w.x1)) continue;
        for (int J = f.J0; J <= f.J1; ++J) {
            const double yl = f.ys[static_cast<std::size_t>(std::max(J - 2, 0))];
            const double yr = f.ys[static_cast<std::size_t>(std::min(J, f.NJ - 1))];
            if (!meets(yl, yr, w.y0, w.y1)) continue;
            const double v = f.at(I, J);
            if (!std::isfinite(v)) {
                r.nonFinite = true;
                continue;
            }
            r.lo = r.any ? std::min(r.lo, v) : v;
            r.hi = r.any ? std::max(r.hi, v) : v;
            r.any = true;
        }
    }
    return r;
}

DuctField ductFieldOver(const SolverState& s, const PlotField& f, const NodeWindow& nodes) {
    DuctField d = ductField(s, f);
    d.I0 = std::clamp(nodes.IMIN, 1, d.NI);
    d.I1 = std::clamp(nodes.IMAX, d.I0, d.NI);
    d.J0 = std::clamp(nodes.JMIN, 1, d.NJ);
    d.J1 = std::clamp(nodes.JMAX, d.J0, d.NJ);
    return d;
}

double sampleAt(const DuctField& f, double x, double y) {
    const int I = cellBefore(f.xs, x), J = cellBefore(f.ys, y);
    const double x0 = f.xs[I - 1], x1 = f.xs[I], y0 = f.ys[J - 1], y1 = f.ys[J];
    const double fx = x1 > x0 ? std::clamp((x - x0) / (x1 - x0), 0.0, 1.0) : 1.0;
    const double fy = y1 > y0 ? std::clamp((y - y0) / (y1 - y0), 0.0, 1.0) : 1.0;
    const double a = f.at(I, J), b = f.at(I + 1, J), c = f.at(I, J + 1), d = f.at(I + 1, J + 1);
    const double v = (1 - fy) * ((1 - fx) * a + fx * b) + fy * ((1 - fx) * c + fx * d);
    return std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN();
}

Quantity quantityOf(QuantityKind k) {
    switch (k) {
    case QuantityKind::U: return {"Axial velocity", "U", "m/s", true};
    case QuantityKind::V: return {"Cross velocity", "V", "m/s", true};
    case QuantityKind::P: return {"Pressure", "P", "Pa", false};
    case QuantityKind::T: return {"Temperature", "T", "K", false};
    case QuantityKind::DEN: return {"Density", "\u03c1", "kg/m\u00b3", false};
    case QuantityKind::VIS: return {"Viscosity", "\u03bc", "Pa\u00b7s", false};
    case QuantityKind::StreamFunction: return {"Stream function", "\u03c8", "m\u00b2/s", true};
    case QuantityKind::Speed: break;
    }
    return {"Speed", "|u|", "m/s", false};
}

std::string unsolvedNote(const SolverState& s, QuantityKind k) {
    const bool solved = k == QuantityKind::U   ? s.fld.INCALU
                        : k == QuantityKind::V ? s.fld.INCALV
                        : k == QuantityKind::P ? s.fld.INCALP
                        : k == QuantityKind::T ? s.fld.INCALT
                                               : true;
    return solved ? "" : "not solved: the first guess";
}

WorldBox figureWindow(const SolverState& s, const FigureOptions& o) {
    const WorldBox d = ductBox(s);
    if (!o.window) return d;
    const WorldBox& w = *o.window;
    WorldBox c{std::max(d.x0, w.x0), std::max(d.y0, w.y0), std::min(d.x1, w.x1),
               std::min(d.y1, w.y1)};
    if (c.x1 < c.x0) c.x1 = c.x0;
    if (c.y1 < c.y0) c.y1 = c.y0;
    return c;
}

}  // namespace fd
