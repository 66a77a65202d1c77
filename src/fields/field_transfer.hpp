// A solution carried from one grid onto another of the same duct (grid
// sequencing: a finer grid started from the converged field of a coarser
// one). Each of U, V, P and T is interpolated bilinearly from its own
// staggered nodes of the coarse grid to each interior unknown of the fine
// grid: U at (XFACE(I), Y(J)) for I = 3..ILAST, V at (X(I), YFACE(J)) for
// J = 3..JLAST, P and T at (X(I), Y(J)) for I = 2..ILAST, J = 2..JLAST.
// A boundary value of U, V or T counts where it holds, on the duct's face
// beside its node (a wall, the inlet, the outlet), not at the mirror node;
// P, which has no boundary values, is continued linearly from its two
// outermost interior lines. A fine node beyond the coarse nodes of U, V or
// T takes the nearest coarse line. Both grids' geometry (GEOM) must be
// computed; the fine grid's boundary values are left as they are.
#pragma once

#include "solver/state.hpp"

namespace fd {

void transferSolution(const SolverState& coarse, SolverState& fine);

// After transferSolution(coarse, fine): adds weight times the change from
// the next coarser grid's solution to the coarse one (each carried onto the
// fine grid) at every interior unknown, a Richardson-like estimate of the
// fine solution that starts the fine grid nearer to where it ends. The
// boundary values stay.
void extrapolateFromCoarser(const SolverState& coarser, float weight, SolverState& fine);

}  // namespace fd
