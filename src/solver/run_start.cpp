// Run start: the calculation window is cleared and the report opened (new
// for a new run, appended otherwise); a new run starts from cleared fields
// and uniform properties; geometry, initial fields and properties are
// recomputed when asked for; a new run's report begins with the problem
// header and the initial fields.
#include "solver/reinitialise.hpp"
#include "solver/solve_run.hpp"

namespace fd {

namespace {

void clearFields(SolverState& s) {
    FieldBlock& f = s.fld;
    PropBlock& p = s.prop;
    for (int j = 1; j <= s.grid.NJ; ++j)
        for (int i = 1; i <= s.grid.NI; ++i) {
            f.U(i, j) = f.V(i, j) = f.P(i, j) = f.T(i, j) = f.PCORR(i, j) = 0.0f;
            p.DEN(i, j) = p.FLUIDDEN;
            p.VIS(i, j) = p.FLUIDVIS;
            p.DIFT(i, j) = p.FLUIDVIS / p.PRANDTL;
        }
}

}  // namespace

void startRun(SolveRun& run) {
    SolverState& s = run.s;
    IterBlock& it = s.iter;
    run.progress.clear();
    run.report.emplace(s.report.REPORTFILE.str(),
                       it.NEWRUN ? ReportFile::Mode::Fresh : ReportFile::Mode::Append);
    if (it.NEWRUN) clearFields(s);
    if (it.NEWRUN || it.REINIT) reinitialise(s, run.problem);
    if (it.NEWRUN) {
        run.usrout(1);
        printFields(run);
    }
    it.NEWRUN = false;
    it.REINIT = false;
}

}  // namespace fd
