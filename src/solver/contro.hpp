// The solution driver: one solve ("Solve Prob") from run start through the
// time-step and iteration loops to the end-of-run files.
#pragma once

#include "solver/hooks.hpp"
#include "solver/state.hpp"

namespace fd {

struct SolveOutcome {
    bool interrupted = false;  // stopped by the user (ESC, Ctrl-C)
    bool warned = false;       // some time step ended without meeting SORMAX
    bool diverged = false;     // stopped at an iteration that left a value not finite
};

SolveOutcome CONTRO(SolverState& s, ProblemHooks& problem, FieldFiles& files, Progress& progress);

}  // namespace fd
