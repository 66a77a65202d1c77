// What the interactive program and the headless solve share around the
// problem's life cycle.
#pragma once

#include "solver/hooks.hpp"
#include "solver/state.hpp"

namespace fd {

// After the problem file is read at start-up: the next solve is a new run,
// and the plots' zoom window is the interior of the grid.
void startNewProblem(SolverState& s);
// GEOM, INIT and PROPS when REINIT is set (a saved field keeps its U and T);
// REINIT is cleared.
void reinitialiseIfNeeded(SolverState& s, ProblemHooks& problem);

}  // namespace fd
