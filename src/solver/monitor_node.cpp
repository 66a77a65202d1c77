#include "solver/monitor_node.hpp"

namespace fd {

MonitorValues monitorValues(const SolverState& s) {
    const int i = s.report.IMON, j = s.report.JMON;
    return {s.fld.U(i, j), s.fld.V(i, j), s.fld.P(i, j), s.fld.T(i, j)};
}

}  // namespace fd
