// The velocity at scalar node (I,J), interpolated linearly between the two
// staggered faces of its cell (U on the west and east faces, V on the south
// and north faces), by the node's fractional position between them. For
// interior nodes, I = 2..NI-1 and J = 2..NJ-1; m/s.
#pragma once

#include "solver/state.hpp"

namespace fd {

inline float uAtNode(const SolverState& s, int i, int j) {
    const Line& X = s.grid.X;
    const float fx = (X(i) - X(i - 1)) / (X(i + 1) - X(i - 1));
    return (1.0f - fx) * s.fld.U(i, j) + fx * s.fld.U(i + 1, j);
}

inline float vAtNode(const SolverState& s, int i, int j) {
    const Line& Y = s.grid.Y;
    const float fy = (Y(j) - Y(j - 1)) / (Y(j + 1) - Y(j - 1));
    return (1.0f - fy) * s.fld.V(i, j) + fy * s.fld.V(i, j + 1);
}

}  // namespace fd
