// The duct over a figure's data: the lower and upper walls and the step
// face above the inlet opening as heavy lines, the parts of them inside the
// figure's window.
#pragma once

#include "graphics/graphics.hpp"
#include "plots/figure_frame.hpp"
#include "solver/state.hpp"

namespace fd {

void drawDuctWalls(Graphics& g, const SolverState& s, const FigureFrame& f);

// The grid's lines through the scalar nodes inside the window, thin.
void drawGridLines(Graphics& g, const SolverState& s, const FigureFrame& f, RgbColour colour,
                   float width);

// Clips a world segment to the figure's window (both axis-parallel ends
// kept on it); false when nothing of it lies in the window.
bool windowPart(const WorldBox& w, double& x0, double& y0, double& x1, double& y1);

}  // namespace fd
