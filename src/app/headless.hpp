// The headless solve (fluxdesk --solve): the PROB.INP of the current
// directory read, the grid checked, then one solve as "Solve Prob" runs it
// right after start-up, with the progress lines on standard output and
// Ctrl-C as the stop request. With continueRun the saved field LOADFILE is
// read first, as "Read Flow field" does, and that run goes on.
#pragma once

#include "solver/hooks.hpp"
#include "solver/state.hpp"

namespace fd {

// What every headless command starts with: the PROB.INP of the current
// directory read, the grid checked (a refusal goes to standard error), the
// problem set up as at start-up; with continueRun the saved field LOADFILE
// read as "Read Flow field" does, then GEOM, INIT and PROPS as the main loop
// runs them after it. False when the grid is too large. A FatalIoError
// passes through.
bool readHeadlessProblem(SolverState& s, ProblemHooks& problem, bool continueRun);

// For the pictures and the export: the problem read as above, then the
// fields to show: the initial fields as the main loop sets them after
// start-up, or with continueRun the saved field as it was saved (the main
// loop's REINIT step after it recomputes only what is derived).
bool readFieldsToShow(SolverState& s, ProblemHooks& problem, bool continueRun);

// Exit status: 0 converged, 3 finished with the convergence warning,
// 4 diverged (no saved field or data files written), 130 stopped by Ctrl-C,
// 1 grid too large. A FatalIoError passes through.
int runHeadlessSolve(bool continueRun);

}  // namespace fd
