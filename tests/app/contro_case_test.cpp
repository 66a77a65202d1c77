// The driver on the real 12 x 12 step case: which fields go into the report
// and when, with an equation switched off, a print interval of 1, and a stop
// request in the first iteration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/field_files.hpp"
#include "problem/input.hpp"
#include "problem/step_problem.hpp"
#include "solver/contro.hpp"
#include "support/scratch_dir.hpp"

namespace fd {
namespace {

using test::readCrLfLines;
using test::ScratchDir;
using Lines = std::vector<std::string>;

const std::string TITLE_U = " *-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*- U- VELOCITY -*-*";
const std::string TITLE_T = " *-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*- TEMPERATURE -*-*";
const std::string HEADER_TOP = "ITER    I-----ABSOLUTE RESIDUAL SOURCE SUMS-----I";

class Lines25 final : public Progress {
public:
    explicit Lines25(int stopAtPoll = 0) : stopAt_(stopAtPoll) {}
    Lines lines;
    void clear() override { lines.clear(); }
    void line(std::string_view text) override { lines.emplace_back(text); }
    bool stopRequested() override { return ++polls_ == stopAt_; }

private:
    int stopAt_, polls_ = 0;
};

SolverState small12() {
    SolverState s;
    INPUT(s, FD_TEST_DATA "/problem/small12/PROB.INP");
    s.iter.NEWRUN = s.iter.REINIT = true;
    s.report.SAVEFIELD = s.report.WRITEVEL = s.report.WRITEPRS = s.report.WRITETMP = false;
    s.report.REPORTFILE = "RESULT.";
    s.report.NITPRI = 1000;
    s.report.NSTPRI = 1;
    s.time.STEADY = true;
    return s;
}

std::size_t countStarting(const Lines& lines, const std::string& prefix) {
    std::size_t n = 0;
    for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
}

SolveOutcome solve(SolverState& s, Lines25& progress) {
    StepProblem problem;
    DiskFieldFiles files;
    return CONTRO(s, problem, files, progress);
}

TEST(ControCase, EquationSwitchedOffKeepsItsResidualInTheTest) {
    ScratchDir dir;
    SolverState s = small12();
    s.fld.INCALT = false;
    s.iter.RESENER = 5.0f;
    s.iter.NORMENER = 1.0f;
    s.iter.SORMAX = 1.0f;
    s.iter.MAXIT = 3;
    Lines25 progress;
    const SolveOutcome o = solve(s, progress);
    EXPECT_TRUE(o.warned);
    EXPECT_EQ(s.iter.ITER, 3);
    EXPECT_EQ(s.iter.RESENER, 5.0f);
    EXPECT_EQ(countStarting(progress.lines, "   Temperature Residual"), 0u);
    EXPECT_EQ(countStarting(progress.lines, "      Pressure Residual"), 3u);
    const Lines report = readCrLfLines("RESULT.");
    EXPECT_EQ(countStarting(report, TITLE_T), 0u);
    EXPECT_EQ(countStarting(report, TITLE_U), 2u);  // initial and final
}

TEST(ControCase, PrintIntervalOnePrintsEveryIteration) {
    ScratchDir dir;
    SolverState s = small12();
    s.report.NITPRI = 1;
    s.iter.SORMAX = 0.0f;
    s.iter.MAXIT = 2;
    Lines25 progress;
    solve(s, progress);
    const Lines report = readCrLfLines("RESULT.");
    EXPECT_EQ(countStarting(report, TITLE_U), 3u);  // initial, iterations 1 and 2
    EXPECT_EQ(countStarting(report, TITLE_T), 3u);
    EXPECT_EQ(countStarting(report, HEADER_TOP), 2u);  // not repeated after the last
}

TEST(ControCase, StopInTheFirstIterationOfANewRun) {
    ScratchDir dir;
    SolverState s = small12();
    s.iter.MAXIT = 5;
    Lines25 stopping(1);
    EXPECT_TRUE(solve(s, stopping).interrupted);
    const Lines report = readCrLfLines("RESULT.");
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report[0], "                    THERMAL BACKWARD STEP PROBLEM");
    EXPECT_EQ(countStarting(report, TITLE_U), 1u);
    EXPECT_EQ(countStarting(report, TITLE_T), 1u);
    EXPECT_EQ(countStarting(report, HEADER_TOP), 1u);
    EXPECT_EQ(report.back().substr(0, 8), "   1    ");
    EXPECT_FALSE(std::filesystem::exists("RESULT.CF"));

    Lines25 next;
    solve(s, next);
    const Lines after = readCrLfLines("RESULT.");
    ASSERT_GT(after.size(), report.size());
    EXPECT_TRUE(std::equal(report.begin(), report.end(), after.begin()));
    EXPECT_EQ(countStarting(after, "                    THERMAL BACKWARD STEP PROBLEM"), 1u);
    EXPECT_TRUE(std::filesystem::exists("RESULT.CF"));
}

}  // namespace
}  // namespace fd
