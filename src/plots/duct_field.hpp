// A field as the figures see it: its values at node positions (metres) held
// inside the duct, so the boundary nodes half a cell past a wall or the
// inlet stand on it, and the duct itself: the faces of the domain, the
// step height and what each field is called and measured in.
#pragma once

#include <string>
#include <vector>

#include "plots/figure_options.hpp"
#include "plots/node_window.hpp"
#include "plots/plot_field.hpp"
#include "solver/state.hpp"

namespace fd {

// The duct: the domain's faces (x from the inlet to the outlet, y from the
// lower to the upper wall).
WorldBox ductBox(const SolverState& s);

struct DuctField {
    std::vector<float> values;   // (I, J) at (I - 1) + (J - 1) NI
    std::vector<double> xs, ys;  // xs[I - 1], ys[J - 1]: node positions held in the duct
    int NI = 0, NJ = 0;
    int I0 = 1, I1 = 0, J0 = 1, J1 = 0;  // the nodes that hold values (all by default)

    float at(int I, int J) const {
        return values[static_cast<std::size_t>(I - 1) + static_cast<std::size_t>(J - 1) * NI];
    }
};

// A field at its own positions, each held inside the duct.
DuctField ductField(const SolverState& s, const PlotField& f);
// A node field at the duct's points (ductValue): the boundary nodes moved
// onto the walls, the inlet and the outlet with the values they have there.
DuctField ductPoints(const SolverState& s, NodeVariable v);
// Only the nodes of a window hold values (the stream function's columns
// 2..NI and rows 1..NJ-1).
DuctField ductFieldOver(const SolverState& s, const PlotField& f, const NodeWindow& nodes);

// The finite extremes over the nodes of the cells that meet the window.
struct ValueRange {
    double lo = 0, hi = 0;
    bool any = false, nonFinite = false;
};
ValueRange visibleRange(const DuctField& f, const WorldBox& w);

// The value at (x, y) by bilinear interpolation between the nodes around
// it; NaN where a node it needs is not finite.
double sampleAt(const DuctField& f, double x, double y);

// The name and unit a figure gives a field, and whether its sign matters
// (a diverging colour map centred on zero).
struct Quantity {
    std::string name;    // "Temperature"
    std::string symbol;  // "T"
    std::string unit;    // "K"
    bool signedField = false;

    std::string label() const { return symbol + " [" + unit + "]"; }
};

enum class QuantityKind { U, V, P, T, DEN, VIS, StreamFunction, Speed };

Quantity quantityOf(QuantityKind k);

// The node field of a quantity U .. VIS.
NodeVariable nodeVariableOf(QuantityKind k);

// What a figure says of a field whose equation the run does not solve (U,
// V, P or T with INCALU, INCALV, INCALP or INCALT off: it keeps its first
// guess), else empty.
std::string unsolvedNote(const SolverState& s, QuantityKind k);

// The window of the options cut to the duct, else the duct; empty (zero
// width or height) when the window misses the duct.
WorldBox figureWindow(const SolverState& s, const FigureOptions& o);

}  // namespace fd
