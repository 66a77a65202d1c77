// The headless solve (fluxdesk --solve): the PROB.INP of the current
// directory read, the grid checked, then one solve as "Solve Prob" runs it
// right after start-up, with the progress lines on standard output and
// Ctrl-C as the stop request. With continueRun the saved field LOADFILE is
// read first, as "Read Flow field" does, and that run goes on.
#pragma once

namespace fd {

// Exit status: 0 converged, 3 finished with the convergence warning,
// 4 diverged (no saved field or data files written), 130 stopped by Ctrl-C,
// 1 grid too large. A FatalIoError passes through.
int runHeadlessSolve(bool continueRun);

}  // namespace fd
