// U, V, P and T at the monitoring node (IMON, JMON), shown in the report's
// residual table and in the calculation window.
#pragma once

#include "solver/state.hpp"

namespace fd {

struct MonitorValues {
    float U = 0.0f, V = 0.0f, P = 0.0f, T = 0.0f;
};

MonitorValues monitorValues(const SolverState& s);

}  // namespace fd
