// One pass of the iteration loop: the equations in their fixed order, the
// residual normalisation, the report and window lines, the divergence test,
// the stop poll, the convergence test and the periodic printout.
#include <algorithm>
#include <cmath>

#include "solver/equations.hpp"
#include "solver/precision.hpp"
#include "solver/progress_lines.hpp"
#include "solver/solve_run.hpp"

namespace fd {

namespace {

// The pressure correction uses the DCORU, DCORV left by the momentum
// equations of the same iteration; the energy equation sees the corrected
// velocities.
template <typename Real>
void solveEquations(SolveRun<Real>& run) {
    BasicSolverState<Real>& s = run.s;
    if (s.fld.INCALU) CALCU(s, run.problem);
    if (s.fld.INCALV) CALCV(s, run.problem);
    if (s.fld.INCALP) CALCP(s, run.problem);
    if (s.fld.INCALT) CALCT(s, run.problem);
    if (s.prop.INPRO) run.problem.PROPS(s);
}

// In place and every iteration, solved or not: the sum of an equation that
// is switched off keeps being divided.
template <typename Real>
void normaliseResiduals(BasicIterBlock<Real>& it) {
    it.RESMASS /= it.NORMMASS;
    it.RESUMOM /= it.NORMUMOM;
    it.RESVMOM /= it.NORMVMOM;
    it.RESENER /= it.NORMENER;
}

// The residuals and the values at the monitoring node: once one of them is
// NaN or infinite, no later iteration can bring the solution back.
template <typename Real>
bool diverged(const BasicSolverState<Real>& s) {
    const BasicIterBlock<Real>& it = s.iter;
    const int i = s.report.IMON, j = s.report.JMON;
    for (Real v : {it.RESMASS, it.RESUMOM, it.RESVMOM, it.RESENER, s.fld.U(i, j), s.fld.V(i, j),
                   s.fld.P(i, j), s.fld.T(i, j)})
        if (!std::isfinite(v)) return true;
    return false;
}

// Residuals that stopped falling end the time step when the caller asked
// for it.
template <typename Real>
bool stalls(SolveRun<Real>& run, Real largest) {
    const BasicIterBlock<Real>& it = run.s.iter;
    if (!run.options.stopOnStall || it.ITER <= run.options.stallWatchFrom ||
        !run.watch.stalled(it.ITER, largest))
        return false;
    const Stall stall{.iteration = it.ITER,
                      .lowestIteration = run.watch.lowestAt(),
                      .lowestResidual = run.watch.lowest()};
    const Lines lines = stalledLines(stall.iteration, stall.lowestResidual, stall.lowestIteration,
                                     PRECISION_OF<Real>);
    run.toReport(lines);
    run.toWindow(lines);
    run.warned = true;
    run.stalled = stall;
    return true;
}

template <typename Real>
StepEnd convergence(SolveRun<Real>& run) {
    const BasicIterBlock<Real>& it = run.s.iter;
    // The largest sum within SORMAX, tested sum by sum so that a NaN sum
    // (a diverged equation) never passes.
    bool converged = true;
    Real largest = Real(0);
    for (Real r : {it.RESMASS, it.RESUMOM, it.RESVMOM, it.RESENER}) {
        converged = converged && r <= it.SORMAX;
        largest = std::max(largest, r);
    }
    if (converged) return StepEnd::Converged;
    if (stalls(run, largest)) return StepEnd::Stalled;
    if (it.MAXIT > it.ITER) return StepEnd::Continue;
    const Lines warning = warningLines();
    run.toReport(warning);
    run.toWindow(warning);
    run.warned = true;
    return StepEnd::Exhausted;
}

template <typename Real>
void periodicPrintout(SolveRun<Real>& run, StepEnd end) {
    const BasicSolverState<Real>& s = run.s;
    if (!isMultiple(s.iter.ITER, s.report.NITPRI)) return;
    printFields(run);
    if (end == StepEnd::Continue) run.toReport(residualHeader(s.report.IMON, s.report.JMON));
}

}  // namespace

template <typename Real>
StepEnd iterateTimeStep(SolveRun<Real>& run) {
    BasicSolverState<Real>& s = run.s;
    StepEnd end = StepEnd::Continue;
    while (end == StepEnd::Continue) {
        s.iter.ITER += 1;
        s.iter.unsaved = true;
        solveEquations(run);
        normaliseResiduals(s.iter);
        run.report->line(iterationLine(s));
        run.toWindow(progressLines(s));
        if (diverged(s)) {
            const Lines stop = divergedLines(s.iter.ITER);
            run.toReport(stop);
            run.toWindow(stop);
            return StepEnd::Diverged;
        }
        if (run.progress.stopRequested()) return StepEnd::Interrupted;
        end = convergence(run);
        run.usrout(2);
        periodicPrintout(run, end);
    }
    return end;
}

template StepEnd iterateTimeStep(SolveRun<float>&);
template StepEnd iterateTimeStep(SolveRun<double>&);

}  // namespace fd
