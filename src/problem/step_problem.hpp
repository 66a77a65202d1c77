// The thermal backward-step problem as the solver's hooks: initial fields
// and properties, the boundary conditions of each equation and the
// monitoring output.
#pragma once

#include "solver/hooks.hpp"

namespace fd {

class StepProblem final : public ProblemHooks {
public:
    void INIT(SolverState& s) override;
    void PROPS(SolverState& s) override;
    void MODU(SolverState& s) override;
    void MODV(SolverState& s) override;
    void MODP(SolverState& s) override;
    void MODT(SolverState& s) override;
    void USROUT(SolverState& s, int& stage, ReportFile& report) override;
};

}  // namespace fd
