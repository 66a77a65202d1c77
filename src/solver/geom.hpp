// Grid geometry: every derived quantity of the staggered grid from X, Y and
// AXISYM (node spacings, cell sizes of the scalar, U and V cells, face
// positions and radii). Touches nothing outside GridBlock.
#pragma once

#include "solver/state.hpp"

namespace fd {

void GEOM(SolverState& s);

}  // namespace fd
