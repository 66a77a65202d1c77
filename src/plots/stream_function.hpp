// The stream function of the current velocity field, integrated into STRFN
// for the streamline plot. STRFN(I,J) for I = 2..NI-1, J = 2..NJ-1 lies at
// (XFACE(I), YFACE(J)); other entries are left as they are. Units m2/s
// (plane) or m3/s per radian (axisymmetric, opposite sign convention).
#pragma once

#include "solver/state.hpp"

namespace fd {

void streamFunction(SolverState& s);

}  // namespace fd
