// The profile figure: the field's vertical profiles at the stations as
// curves on shared axes (value in the field's unit against y in mm), each
// station in its own colour and dash, with a legend of their x.
#pragma once

#include "graphics/graphics.hpp"
#include "plots/duct_field.hpp"
#include "plots/figure_options.hpp"
#include "plots/plot_field.hpp"
#include "solver/state.hpp"

namespace fd {

// o.stations must hold the stations (m).
void drawProfileFigure(Graphics& g, const SolverState& s, QuantityKind q, const FigureOptions& o);

// The colour of curve k: a palette that colour-blind readers tell apart.
RgbColour seriesColour(int k);

}  // namespace fd
