// The four discrete equations of one iteration. Each assembles its equation
// into CoefBlock, lets the problem complete its boundary conditions (MODU,
// MODV, MODP, MODT), measures the residual, relaxes and solves.
#pragma once

#include "solver/hooks.hpp"
#include "solver/state.hpp"

namespace fd {

void CALCU(SolverState& s, ProblemHooks& problem);
void CALCV(SolverState& s, ProblemHooks& problem);
void CALCP(SolverState& s, ProblemHooks& problem);
void CALCT(SolverState& s, ProblemHooks& problem);

}  // namespace fd
