// The saved flow field: a binary snapshot of grid size, progress counter and
// the seven node fields, framed in records (signature byte FD).
#pragma once

#include "solver/state.hpp"

namespace fd {

void OUTFIELD(const SolverState& s);  // writes SAVEFILE
void INFIELD(SolverState& s);         // reads LOADFILE

}  // namespace fd
