#include "solver/reinitialise.hpp"

#include "solver/geom.hpp"

namespace fd {

void reinitialise(SolverState& s, ProblemHooks& problem) {
    GEOM(s);
    if (s.iter.NEWRUN) {
        problem.INIT(s);
    } else {
        const Field U = s.fld.U, T = s.fld.T;
        problem.INIT(s);
        s.fld.U = U;
        s.fld.T = T;
    }
    problem.PROPS(s);
}

}  // namespace fd
