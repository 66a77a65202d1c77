// Boundary conditions of the step problem, applied to an assembled equation
// before its centre coefficient is formed: no-slip walls with wall shear, the
// step face, fixed-temperature walls, the outlet and the buoyancy force. The
// only place that knows where walls, step and outlet are.
#pragma once

#include "solver/state.hpp"

namespace fd {

void MODU(SolverState& s);
void MODV(SolverState& s);
void MODP(SolverState& s);
void MODT(SolverState& s);

}  // namespace fd
