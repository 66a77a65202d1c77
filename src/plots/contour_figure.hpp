// The contour figure: a field in filled bands of a perceptual colour map
// (diverging, centred on zero, for a signed field) with thin iso-lines at
// the band edges, the duct's walls over them, axes in millimetres and a
// colour bar with the field's name and unit.
#pragma once

#include <vector>

#include "graphics/graphics.hpp"
#include "plots/duct_field.hpp"
#include "plots/figure_options.hpp"
#include "plots/plot_field.hpp"
#include "solver/state.hpp"

namespace fd {

// The band edges: the levels given (widened to the field's extremes) or
// about count round levels covering lo..hi.
std::vector<double> contourEdges(double lo, double hi, int count, const std::vector<float>& levels);

// Draws, waits for the key and leaves graphics mode.
void drawContourFigure(Graphics& g, const SolverState& s, QuantityKind q, const FigureOptions& o);

}  // namespace fd
