// Geometry, starting fields and properties computed again, at a new run and
// after a saved field was read. A saved field keeps what it holds: INIT,
// which writes starting values into U and T, then only supplies what it
// derives from the problem (INFLOW, REYNOLD, the residual normalisers).
#pragma once

#include "solver/hooks.hpp"
#include "solver/state.hpp"

namespace fd {

// GEOM, INIT and PROPS; U and T are kept unless a new run is due (NEWRUN).
void reinitialise(SolverState& s, ProblemHooks& problem);

}  // namespace fd
