// fluxdesk --solve with --set, --json and --stop-on-stall, run as a program
// in a scratch copy of a case: the values given are taken by the same rules
// as the file's (a bad one: status 2 and the rule, nothing written); the
// JSON document parses with python3's json module and says what the report
// and the files say; a run whose residuals stopped falling ends saying so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/json_values.hpp"
#include "support/problem_copy.hpp"
#include "support/scratch_dir.hpp"

namespace fd {
namespace {

namespace fs = std::filesystem;
using test::copyProblem;
using test::jsonValues;
using test::readCrLfLines;
using test::readFile;
using test::runFluxdesk;
using test::ScratchDir;
using test::splitLf;
using Lines = std::vector<std::string>;

const fs::path SMALL12 = FD_TEST_DATA "/problem/small12";

std::size_t countStarting(const Lines& lines, const std::string& prefix) {
    std::size_t n = 0;
    for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
}

TEST(SolveSet, BadValuesAndNamesExitTwoWithTheRuleAndWriteNothing) {
    ScratchDir dir;
    copyProblem(SMALL12);
    const std::string problem = readFile("PROB.INP");
    const std::pair<Lines, std::string> cases[] = {
        {{"--solve", "--set", "NOSUCH=1"},
         "--set NOSUCH=1: no line of PROB.INP holds a value named NOSUCH"},
        {{"--solve", "--set", "NI=2"}, "--set NI=2: PROB.INP line 27 (NI): 2 is below 3"},
        {{"--solve", "--set", "ni=4x"},
         "--set NI=4x: PROB.INP line 27 (NI): \"4x\" is not an integer"},
        {{"--check", "--set", "NJ=7"},
         "--set NJ=7: PROB.INP line 12 (JSTEP): 6 is outside 2..NJ-2 = 2..5"},
        {{"--plot", "sketch", "-o", "a.png", "--set", "JSTEP=1"},
         "--set JSTEP=1: PROB.INP line 12 (JSTEP): 1 is outside 2..NJ-2 = 2..10"},
        {{"--export", "f.vtk", "--set", "NJ=1025"},
         "--set NJ=1025: Grid points in Y is larger than MAX allowed. Max gridsize : [1024 x "
         "1024]"},
        {{"--solve", "--set", "MAXIT"},
         "--set needs NAME=VALUE with a name of PROB.INP, for example --set NI=96"},
        {{"--solve", "--set"}, "--set needs a value"},
        {{"--set", "NI=2", "--solve"}, "--set NI=2: PROB.INP line 27 (NI): 2 is below 3"},
        {{"--set", "NI=20"}, "--set goes with --check, --solve, --plot, --export or --study"},
    };
    for (const auto& [args, why] : cases) {
        const test::RunResult r = runFluxdesk(args);
        EXPECT_EQ(r.status, 2) << why;
        EXPECT_EQ(r.err, "fluxdesk: " + why + "\n");
        EXPECT_EQ(readFile("PROB.INP"), problem);
        EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1) << why;  // only PROB.INP
    }
    // A fault of the file itself stays the file's: status 1, its own line.
    copyProblem(SMALL12, {{14, "fast"}});
    const test::RunResult r = runFluxdesk({"--solve", "--set", "NI=20"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "fluxdesk: INPUT: PROB.INP line 14 (UIN): \"fast\" is not a real number\n");
}

TEST(SolveSet, GivenValuesTakeThePlaceOfTheFilesAndLeaveItAsItIs) {
    ScratchDir dir;
    copyProblem(SMALL12);
    const std::string problem = readFile("PROB.INP");
    const test::RunResult check =
        runFluxdesk({"--set", "NI=20", "--check", "--set", "JSTEP=4", "--set", "UIN=2"});
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_NE(check.out.find("Grid       : 20 x 12 nodes, plane, JSTEP 4\n"), std::string::npos);
    EXPECT_NE(check.out.find("Inlet      : REYNOLD 100.000\n"), std::string::npos);
    const test::RunResult solve = runFluxdesk(
        {"--solve", "--set", "MAXIT=4", "--set", "SORMAX=0", "--set", "REPORTFILE=RUN7."});
    EXPECT_EQ(solve.status, 3) << solve.err;
    EXPECT_EQ(countStarting(splitLf(solve.out), "              Iteration : "), 4u);
    EXPECT_TRUE(fs::exists("RUN7."));
    EXPECT_TRUE(fs::exists("RUN7.CF"));
    EXPECT_EQ(readFile("PROB.INP"), problem);
}

// The example's solve as one JSON document: it parses, and its counts,
// lengths and files are those of the progress lines (now on standard
// error), the report and the folder.
TEST(SolveJson, OneDocumentThatTheReportAndTheFilesAgreeWith) {
    ScratchDir dir;
    copyProblem(FD_EXAMPLES "/step");
    const test::RunResult r = runFluxdesk({"--solve", "--json", "--set", "MAXIT=5000"});
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out.substr(0, 1), "{");
    const Lines progress = splitLf(r.err);
    const std::size_t iterations = countStarting(progress, "              Iteration : ");
    EXPECT_GT(iterations, 100u);
    const auto v = jsonValues(r.out, {"command", "outcome", "exit_status", "iterations", "grid.NI",
                                      "grid.NJ", "reattachment_lengths", "reynolds_number", "files",
                                      "set.MAXIT", "monitor.I", "residuals.mass", "wall_time_s"});
    EXPECT_EQ(v.at("command"), "\"solve\"");
    EXPECT_EQ(v.at("outcome"), "\"converged\"");
    EXPECT_EQ(v.at("exit_status"), "0");
    EXPECT_EQ(v.at("iterations"), std::to_string(iterations));
    EXPECT_EQ(v.at("grid.NI") + " " + v.at("grid.NJ"), "48 34");
    EXPECT_EQ(v.at("set.MAXIT"), "\"5000\"");
    EXPECT_EQ(v.at("monitor.I"), "8");
    EXPECT_LT(std::stod(v.at("residuals.mass")), 2.0e-3);
    EXPECT_GT(std::stod(v.at("wall_time_s")), 0.0);
    EXPECT_NEAR(std::stod(v.at("reynolds_number")), 0.2 * 0.01 * 1.177 / 1.846e-5, 1e-3);
    EXPECT_EQ(v.at("files"),
              "[\"RESULT.\", \"RESULT.CF\", \"PHIDAT.\", \"RESULT.VEL\", \"RESULT.PRS\", "
              "\"RESULT.TMP\"]");
    for (const char* f : {"RESULT.", "RESULT.CF", "PHIDAT.", "RESULT.VEL"})
        EXPECT_TRUE(fs::exists(f)) << f;
    // Each length as the report prints it (F10.5).
    std::string lengths = "[";
    for (const std::string& l : readCrLfLines("RESULT."))
        if (l.rfind(" REDUCED REATTACHMENT LENGTH: ", 0) == 0) {
            if (lengths.size() > 1) lengths += ", ";
            lengths += l.substr(30);
        }
    lengths += "]";
    std::istringstream got(v.at("reattachment_lengths").substr(1));
    std::istringstream want(lengths.substr(1));
    int n = 0;
    for (double a = 0, b = 0; got >> a && want >> b; ++n) {
        EXPECT_NEAR(a, b, 5e-6);
        got.ignore(2);
        want.ignore(2);
    }
    EXPECT_EQ(n, 2) << lengths;
}

// Single precision leaves the small case's residuals near 1e-6: with a
// convergence limit of 0 they stop falling, and --stop-on-stall ends the
// run there with the results; without it the run goes on to MAXIT.
TEST(SolveStall, ARunThatStoppedImprovingEndsSayingSoWithItsResults) {
    ScratchDir dir;
    copyProblem(SMALL12);
    const Lines common = {"--set", "SORMAX=0",      "--set", "MAXIT=1500",
                          "--set", "NITPRI=100000", "--set", "SAVEFIELD=T"};
    Lines args = {"--solve", "--stop-on-stall", "--json"};
    args.insert(args.end(), common.begin(), common.end());
    const test::RunResult r = runFluxdesk(args);
    EXPECT_EQ(r.status, 3) << r.err;
    const Lines progress = splitLf(r.err);
    ASSERT_GE(progress.size(), 2u);
    const std::string said = progress[progress.size() - 2];
    int N = 0, M = 0;
    char lowest[16] = {};
    ASSERT_EQ(std::sscanf(said.c_str(),
                          " Residuals stopped falling at iteration %d (lowest %9s at iteration %d)",
                          &N, lowest, &M),
              3)
        << said;
    EXPECT_EQ(said.substr(said.find(");")),
              "); single precision cannot go further: raise SORMAX or solve with --precision "
              "double.");
    EXPECT_EQ(N - M, std::max(200, N / 10));
    EXPECT_LT(N, 1500);
    EXPECT_EQ(countStarting(progress, "              Iteration : "), static_cast<std::size_t>(N));
    EXPECT_EQ(countStarting(readCrLfLines("RESULT."), " Residuals stopped falling at iteration "),
              1u);
    EXPECT_TRUE(fs::exists("RESULT.CF"));
    EXPECT_TRUE(fs::exists("PHIDAT."));
    const auto v = jsonValues(
        r.out, {"outcome", "exit_status", "stall.iteration", "stall.lowest_at_iteration"});
    EXPECT_EQ(v.at("outcome"), "\"stalled\"");
    EXPECT_EQ(v.at("exit_status"), "3");
    EXPECT_EQ(v.at("stall.iteration"), std::to_string(N));
    EXPECT_EQ(v.at("stall.lowest_at_iteration"), std::to_string(M));

    args = {"--solve"};
    args.insert(args.end(), common.begin(), common.end());
    const test::RunResult plain = runFluxdesk(args);
    EXPECT_EQ(plain.status, 3);
    EXPECT_EQ(countStarting(splitLf(plain.out), "              Iteration : "), 1500u);
    EXPECT_EQ(plain.out.find("Residuals stopped"), std::string::npos);
}

// In double precision the same case goes on to residuals near 1e-15 before
// they stop falling, and the message points nowhere else; the JSON document
// names the precision.
TEST(SolveStall, DoublePrecisionGoesFurtherAndSaysOnlyRaiseSormax) {
    ScratchDir dir;
    copyProblem(SMALL12);
    const test::RunResult r =
        runFluxdesk({"--solve", "--stop-on-stall", "--precision", "double", "--json", "--set",
                     "SORMAX=0", "--set", "MAXIT=6000", "--set", "NITPRI=100000"});
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(jsonValues(r.out, {"precision"}).at("precision"), "\"double precision\"");
    const Lines out = splitLf(r.err);
    ASSERT_GE(out.size(), 2u);
    const std::string said = out[out.size() - 2];
    int N = 0, M = 0;
    double lowest = 0.0;
    ASSERT_EQ(std::sscanf(said.c_str(),
                          " Residuals stopped falling at iteration %d (lowest %lf at iteration %d)",
                          &N, &lowest, &M),
              3)
        << said;
    EXPECT_EQ(said.substr(said.find(")")), "): raise SORMAX.");
    EXPECT_EQ(N - M, std::max(200, N / 10));
    EXPECT_LT(lowest, 1e-12);
}

}  // namespace
}  // namespace fd
