// The streamline plot: the stream function of the current velocity field
// (STRFN at XFACE, YFACE) drawn as contours titled "STREAMLINE" inside the
// zoom window.
#pragma once

#include "plots/graphics.hpp"
#include "solver/state.hpp"
#include "ui/windows.hpp"

namespace fd {

// From the View menu: clears INPUTWIN, integrates, and the contour plot asks
// for grid lines and the number of contours there.
void plotStreamlines(Windows& w, Graphics& g, SolverState& s);

// Without questions, with the contour settings as they stand (pictures
// written to files).
void drawStreamlines(Graphics& g, SolverState& s);

}  // namespace fd
