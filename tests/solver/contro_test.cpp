// The driver's control flow, with every equation switched off so that the
// residual sums are only what the test sets and the normalisation makes of
// them: iteration counts, warnings, time steps, headers, stop requests,
// report continuation and the end-of-solve files.
#include "solver/contro.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "contro_fakes.hpp"
#include "solver/solve_run.hpp"
#include "support/scratch_dir.hpp"

namespace fd {
namespace {

using test::LoggingFiles;
using test::LoggingHooks;
using test::readCrLfLines;
using test::ScratchDir;
using test::ScriptedProgress;
using Lines = std::vector<std::string>;

const std::string HEADER_TOP =
    "ITER    I-----ABSOLUTE RESIDUAL SOURCE SUMS-----I  I----FIELD VALUES AT LOCATION ( 2, 2)---I";
const std::string HEADER_COLUMNS =
    "  NO.    UMOM      VMOM      MASS      ENER         U         V         P         T";
const Lines WARNING = {"", " *** WARNING ***",
                       " CONVERGENCE CRITERION NOT SATISFIED AFTER MAXIT ITERATIONS", ""};

// A 4 x 4 grid, no equation solved, the mass sum preset.
SolverState offState(float resmass, float normmass, float sormax, int maxit) {
    SolverState s;
    s.grid.NI = s.grid.NJ = 4;
    for (int k = 1; k <= 4; ++k) s.grid.X(k) = s.grid.Y(k) = static_cast<float>(k - 1);
    s.iter.RESMASS = resmass;
    s.iter.NORMMASS = normmass;
    s.iter.SORMAX = sormax;
    s.iter.MAXIT = maxit;
    s.report.NITPRI = 1000;
    return s;
}

struct Solve {
    LoggingHooks hooks;
    LoggingFiles files;
    ScriptedProgress progress;
    SolveOutcome outcome;
    explicit Solve(SolverState& s, int stopAtPoll = 0, const RunOptions& options = {})
        : progress(stopAtPoll) {
        outcome = CONTRO(s, hooks, files, progress, options);
    }
};

std::size_t count(const Lines& lines, const std::string& what) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), what));
}

TEST(Contro, NormalisesTheSumsInPlaceUntilConverged) {
    ScratchDir dir;
    SolverState s = offState(8.0f, 2.0f, 1.0f, 100);
    Solve run(s);
    EXPECT_FALSE(run.outcome.interrupted);
    EXPECT_FALSE(run.outcome.warned);
    EXPECT_EQ(s.iter.ITER, 3);
    EXPECT_EQ(s.iter.RESMASS, 1.0f);
    EXPECT_FALSE(s.iter.NEWRUN);
    EXPECT_FALSE(s.iter.REINIT);

    const Lines report = readCrLfLines("RESULT.");
    const Lines want = {
        "HEADER",
        "",
        "",
        HEADER_TOP,
        HEADER_COLUMNS,
        "",
        "   1     0.000E+00 0.000E+00 4.000E+00 0.000E+00    0.000E+00 0.000E+00 0.000E+00 0.000E+00",
        "   2     0.000E+00 0.000E+00 2.000E+00 0.000E+00    0.000E+00 0.000E+00 0.000E+00 0.000E+00",
        "   3     0.000E+00 0.000E+00 1.000E+00 0.000E+00    0.000E+00 0.000E+00 0.000E+00 0.000E+00",
        "FINAL"};
    EXPECT_EQ(report, want);
    EXPECT_EQ(run.hooks.log, (Lines{"INIT", "PROPS", "USROUT1", "PROPS", "USROUT2", "PROPS",
                                    "USROUT2", "PROPS", "USROUT2", "USROUT3", "USROUT4"}));
    EXPECT_EQ(run.progress.clears, 1);
    EXPECT_EQ(run.progress.lines,
              (Lines{"", "              Iteration :    1", "", "              Iteration :    2", "",
                     "              Iteration :    3"}));
}

// A residual that never falls stalls 200 iterations after its first value;
// told to let 500 iterations pass (a field carried from a coarser grid),
// the watch takes its first lowest at 501 and ends the run at 701, with
// the results written as at MAXIT.
TEST(Contro, TheStallWatchLooksOnlyAfterTheIterationsItLetsPass) {
    const struct { int watchFrom, stall, lowestAt; } cases[] = {{0, 201, 1}, {500, 701, 501}};
    for (const auto& k : cases) {
        ScratchDir dir;
        SolverState s = offState(4.0f, 1.0f, 1.0f, 5000);
        s.report.SAVEFIELD = true;
        Solve run(s, 0, RunOptions{.stopOnStall = true, .stallWatchFrom = k.watchFrom});
        EXPECT_TRUE(run.outcome.stalled) << k.watchFrom;
        EXPECT_TRUE(run.outcome.warned) << k.watchFrom;
        EXPECT_EQ(s.iter.ITER, k.stall);
        EXPECT_EQ(run.outcome.stall.iteration, k.stall);
        EXPECT_EQ(run.outcome.stall.lowestIteration, k.lowestAt);
        EXPECT_EQ(run.outcome.stall.lowestResidual, 4.0);
        EXPECT_EQ(run.files.log, Lines{"OUTFIELD"}) << k.watchFrom;
    }
}

TEST(Contro, MaxitZeroStillIteratesOnceThenWarns) {
    ScratchDir dir;
    SolverState s = offState(8.0f, 1.0f, 1.0f, 0);
    Solve run(s);
    EXPECT_TRUE(run.outcome.warned);
    EXPECT_EQ(s.iter.ITER, 1);
    Lines want = {
        "HEADER",
        "",
        "",
        HEADER_TOP,
        HEADER_COLUMNS,
        "",
        "   1     0.000E+00 0.000E+00 8.000E+00 0.000E+00    0.000E+00 0.000E+00 0.000E+00 0.000E+00"};
    want.insert(want.end(), WARNING.begin(), WARNING.end());
    want.push_back("FINAL");
    EXPECT_EQ(readCrLfLines("RESULT."), want);
    Lines window = {"", "              Iteration :    1"};
    window.insert(window.end(), WARNING.begin(), WARNING.end());
    EXPECT_EQ(run.progress.lines, window);
}

TEST(Contro, ContinuedSteadyRunDoesOneMoreIteration) {
    ScratchDir dir;
    SolverState s = offState(8.0f, 1.0f, 1.0f, 2);
    Solve first(s);
    const Lines before = readCrLfLines("RESULT.");
    EXPECT_EQ(s.iter.ITER, 2);

    Solve second(s);
    EXPECT_TRUE(second.outcome.warned);
    EXPECT_EQ(s.iter.ITER, 3);
    EXPECT_EQ(second.hooks.log, (Lines{"PROPS", "USROUT2", "USROUT3", "USROUT4"}));

    const Lines after = readCrLfLines("RESULT.");
    ASSERT_GT(after.size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));  // appended
    Lines added(after.begin() + static_cast<long>(before.size()), after.end());
    Lines want = {
        "",
        "",
        HEADER_TOP,
        HEADER_COLUMNS,
        "",
        "   3     0.000E+00 0.000E+00 8.000E+00 0.000E+00    0.000E+00 0.000E+00 0.000E+00 0.000E+00"};
    want.insert(want.end(), WARNING.begin(), WARNING.end());
    want.push_back("FINAL");
    EXPECT_EQ(added, want);
}

TEST(Contro, TransientRunOfThreeSteps) {
    ScratchDir dir;
    SolverState s = offState(0.0f, 1.0f, 1.0f, 10);
    s.time.STEADY = false;
    s.time.LASTSTEP = 3;
    s.time.DTIME = 0.25f;
    s.prop.FLUIDDEN = 1.5f;
    Solve run(s);
    EXPECT_EQ(s.time.STEP, 3);
    EXPECT_EQ(s.time.TIME, 0.75f);
    EXPECT_EQ(s.prop.DENPREV(4, 4), 1.5f);

    const std::string it1 =
        "   1     0.000E+00 0.000E+00 0.000E+00 0.000E+00    0.000E+00 0.000E+00 0.000E+00 0.000E+00";
    Lines want = {"HEADER"};
    for (const char* step : {" IT=    1   TIME= 2.500E-01", " IT=    2   TIME= 5.000E-01",
                             " IT=    3   TIME= 7.500E-01"}) {
        for (const std::string& l :
             Lines{"", "", step, "", "", HEADER_TOP, HEADER_COLUMNS, "", it1})
            want.push_back(l);
    }
    want.push_back("FINAL");
    EXPECT_EQ(readCrLfLines("RESULT."), want);
    EXPECT_EQ(count(run.progress.lines, " IT=    2   TIME= 5.000E-01"), 1u);
    const Lines stages = {"USROUT1", "USROUT2", "USROUT3", "USROUT2",
                          "USROUT3", "USROUT2", "USROUT3", "USROUT4"};
    Lines got;
    for (const std::string& e : run.hooks.log)
        if (e.rfind("USROUT", 0) == 0) got.push_back(e);
    EXPECT_EQ(got, stages);

    // Solved again after LASTSTEP: exactly one more step.
    Solve again(s);
    EXPECT_EQ(s.time.STEP, 4);
}

TEST(Contro, HeaderRepeatsAfterEachPrintoutUnlessLast) {
    ScratchDir dir;
    SolverState s = offState(8.0f, 2.0f, 1.0f, 100);
    s.report.NITPRI = 1;
    Solve run(s);
    EXPECT_EQ(s.iter.ITER, 3);
    const Lines report = readCrLfLines("RESULT.");
    EXPECT_EQ(count(report, HEADER_TOP), 3u);
    // The last iteration line is followed directly by the problem's final output.
    EXPECT_EQ(report[report.size() - 2].substr(0, 4), "   3");
}

TEST(Contro, StopRequestDuringTheFirstIteration) {
    ScratchDir dir;
    SolverState s = offState(8.0f, 1.0f, 1.0f, 100);
    s.report.SAVEFIELD = s.report.WRITEVEL = true;
    Solve stopped(s, 1);
    EXPECT_TRUE(stopped.outcome.interrupted);
    EXPECT_EQ(stopped.hooks.log, (Lines{"INIT", "PROPS", "USROUT1", "PROPS"}));
    EXPECT_TRUE(stopped.files.log.empty());
    const Lines report = readCrLfLines("RESULT.");
    EXPECT_EQ(
        report,
        (Lines{
            "HEADER", "", "", HEADER_TOP, HEADER_COLUMNS, "",
            "   1     0.000E+00 0.000E+00 8.000E+00 0.000E+00    0.000E+00 0.000E+00 0.000E+00 0.000E+00"}));
    EXPECT_FALSE(s.iter.NEWRUN);

    // The next solve continues: the report is appended, not replaced.
    s.iter.MAXIT = 2;
    Solve next(s);
    const Lines after = readCrLfLines("RESULT.");
    ASSERT_GT(after.size(), report.size());
    EXPECT_TRUE(std::equal(report.begin(), report.end(), after.begin()));
    EXPECT_EQ(after.back(), "FINAL");
    EXPECT_EQ(next.files.log, (Lines{"OUTFIELD", "0:RESULT.VEL"}));
}

// PROPS, called after every iteration with INPRO, puts a value that is not
// finite into the state from a chosen iteration on.
struct SpoilingHooks : LoggingHooks {
    int from = 0;
    std::function<void(SolverState&)> spoil;
    void PROPS(SolverState& s) override {
        LoggingHooks::PROPS(s);
        if (s.iter.ITER >= from) spoil(s);
    }
};

TEST(Contro, TheFirstIterationNotFiniteEndsTheSolveWithoutFiles) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<const char*, std::function<void(SolverState&)>> cases[] = {
        {"RESMASS NaN", [&](SolverState& s) { s.iter.RESMASS = nan; }},
        {"RESUMOM infinite", [&](SolverState& s) { s.iter.RESUMOM = inf; }},
        {"RESVMOM NaN", [&](SolverState& s) { s.iter.RESVMOM = nan; }},
        {"RESENER -infinite", [&](SolverState& s) { s.iter.RESENER = -inf; }},
        {"U at the monitoring node", [&](SolverState& s) { s.fld.U(2, 2) = nan; }},
        {"V at the monitoring node", [&](SolverState& s) { s.fld.V(2, 2) = inf; }},
        {"P at the monitoring node", [&](SolverState& s) { s.fld.P(2, 2) = nan; }},
        {"T at the monitoring node", [&](SolverState& s) { s.fld.T(2, 2) = -inf; }},
    };
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        ScratchDir dir;
        SolverState s = offState(8.0f, 1.0f, 1.0f, 100);
        s.prop.INPRO = true;
        s.report.IMON = s.report.JMON = 2;
        s.report.SAVEFIELD = s.report.WRITEVEL = s.report.WRITEPRS = s.report.WRITETMP = true;
        SpoilingHooks hooks;
        hooks.from = 3;
        hooks.spoil = spoil;
        LoggingFiles files;
        ScriptedProgress progress;
        const SolveOutcome outcome = CONTRO(s, hooks, files, progress);
        EXPECT_TRUE(outcome.diverged);
        EXPECT_FALSE(outcome.interrupted);
        EXPECT_EQ(s.iter.ITER, 3);
        EXPECT_TRUE(files.log.empty());
        // No monitoring after the iteration that diverged, no end of solve.
        EXPECT_EQ(std::count(hooks.log.begin(), hooks.log.end(), "USROUT2"), 2);
        EXPECT_EQ(std::count(hooks.log.begin(), hooks.log.end(), "USROUT4"), 0);
        const Lines stop = {"", " Solution diverged at iteration 3.",
                            " The saved field and the data files were not written.", ""};
        const Lines report = readCrLfLines("RESULT.");
        ASSERT_GE(report.size(), 5u);
        EXPECT_EQ(Lines(report.end() - 4, report.end()), stop);
        EXPECT_EQ(report[report.size() - 5].substr(0, 4), "   3");  // the iteration's line first
        ASSERT_GE(progress.lines.size(), 4u);
        EXPECT_EQ(Lines(progress.lines.end() - 4, progress.lines.end()), stop);
    }
}

TEST(Contro, NewRunClearsFieldsAndSetsUniformProperties) {
    ScratchDir dir;
    SolverState s = offState(0.0f, 1.0f, 1.0f, 1);
    s.fld.U(3, 3) = s.fld.V(3, 3) = s.fld.P(3, 3) = s.fld.T(3, 3) = s.fld.PCORR(3, 3) = 5.0f;
    s.prop.FLUIDDEN = 1.2f;
    s.prop.FLUIDVIS = 0.02f;
    s.prop.PRANDTL = 0.5f;
    s.fld.U(5, 5) = 7.0f;  // outside the 4 x 4 grid: kept
    Solve run(s);
    EXPECT_EQ(s.fld.U(3, 3) + s.fld.V(3, 3) + s.fld.P(3, 3) + s.fld.T(3, 3) + s.fld.PCORR(3, 3),
              0.0f);
    EXPECT_EQ(s.prop.DEN(4, 4), 1.2f);
    EXPECT_EQ(s.prop.VIS(1, 1), 0.02f);
    EXPECT_EQ(s.prop.DIFT(2, 3), 0.04f);
    EXPECT_EQ(s.fld.U(5, 5), 7.0f);
    EXPECT_EQ(s.grid.ILAST, 3);  // geometry computed
}

TEST(Contro, EndOfSolveFilesInOrder) {
    ScratchDir dir;
    SolverState s = offState(0.0f, 1.0f, 1.0f, 1);
    s.report.SAVEFIELD = s.report.WRITEVEL = s.report.WRITEPRS = s.report.WRITETMP = true;
    s.report.REPORTFILE = "RUN1.TXT";
    Solve run(s);
    EXPECT_EQ(run.files.log, (Lines{"OUTFIELD", "0:RUN1.VEL", "3:RUN1.PRS", "4:RUN1.TMP"}));
    const Lines report = readCrLfLines("RUN1.TXT");
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), "FINAL");
}

}  // namespace
}  // namespace fd
