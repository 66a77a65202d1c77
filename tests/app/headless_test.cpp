// fluxdesk --solve run as a program in a scratch copy of a problem case:
// exit status, the progress lines on standard output and the files left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/problem_copy.hpp"
#include "support/scratch_dir.hpp"

namespace fd {
namespace {

namespace fs = std::filesystem;
using test::copyProblem;
using test::readCrLfLines;
using test::readFile;
using test::runFluxdesk;
using test::ScratchDir;
using test::splitLf;
using Lines = std::vector<std::string>;

const fs::path SMALL12 = FD_TEST_DATA "/problem/small12";

// Value lines of PROB.INP: MAXIT 61, SORMAX 63, NITPRI 120, LOADFILE 126,
// SAVEFIELD 128, SAVEFILE 130, REPORTFILE 132, WRITEVEL/PRS/TMP 134-138.
std::map<int, std::string> settings(const std::string& maxit, const std::string& sormax) {
    return {{61, maxit},      {63, sormax},     {120, "1000"}, {126, "PHIDAT."}, {128, "T"},
            {130, "PHIDAT."}, {132, "RESULT."}, {134, "T"},    {136, "T"},       {138, "T"}};
}

std::size_t countStarting(const Lines& lines, const std::string& prefix) {
    std::size_t n = 0;
    for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
}

TEST(Headless, ExhaustedSolveWarnsAndWritesEveryFile) {
    ScratchDir dir;
    copyProblem(SMALL12, settings("3", "0.0"));
    const test::RunResult r = runFluxdesk({"--solve"});
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(r.err, "");

    const Lines out = splitLf(r.out);
    ASSERT_GE(out.size(), 6u);
    EXPECT_EQ(out[0], "");
    EXPECT_EQ(out[1], "              Iteration :    1");
    EXPECT_EQ(out[2].substr(0, 27), "      Pressure Residual :  ");
    EXPECT_EQ(out[3].substr(0, 27), "    U-Momentum Residual :  ");
    EXPECT_EQ(out[4].substr(0, 27), "    V-Momentum Residual :  ");
    EXPECT_EQ(out[5].substr(0, 27), "   Temperature Residual :  ");
    EXPECT_EQ(countStarting(out, "              Iteration : "), 3u);
    const Lines tail(out.end() - 4, out.end());
    EXPECT_EQ(tail, (Lines{"", " *** WARNING ***",
                           " CONVERGENCE CRITERION NOT SATISFIED AFTER MAXIT ITERATIONS", ""}));

    const Lines report = readCrLfLines("RESULT.");
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report[0], "                    THERMAL BACKWARD STEP PROBLEM");
    EXPECT_EQ(countStarting(report, " *** WARNING ***"), 1u);
    EXPECT_EQ(readCrLfLines("RESULT.CF").size(), 10u);
    for (const char* f : {"RESULT.VEL", "RESULT.PRS", "RESULT.TMP"})
        EXPECT_EQ(readCrLfLines(f).size(), 100u) << f;
    const Lines vel = readCrLfLines("RESULT.VEL");
    ASSERT_FALSE(vel.empty());
    EXPECT_EQ(vel[0].size(), 60u);
    ASSERT_TRUE(fs::exists("PHIDAT."));
    EXPECT_EQ(fs::file_size("PHIDAT."), 4092u);  // steady save of 12 x 12
}

TEST(Headless, ContinueReadsTheSavedFieldAndAppends) {
    ScratchDir dir;
    copyProblem(SMALL12, settings("3", "0.0"));
    ASSERT_EQ(runFluxdesk({"--solve"}).status, 3);
    const std::string first = readFile("RESULT.");

    // MAXIT grows by the saved ITER: iterations 4 to 6.
    const test::RunResult r = runFluxdesk({"--solve", "--continue"});
    EXPECT_EQ(r.status, 3) << r.err;
    const Lines out = splitLf(r.out);
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[1], "              Iteration :    4");
    EXPECT_EQ(countStarting(out, "              Iteration : "), 3u);
    const std::string after = readFile("RESULT.");
    ASSERT_GT(after.size(), first.size());
    EXPECT_EQ(after.substr(0, first.size()), first);
    EXPECT_EQ(countStarting(readCrLfLines("RESULT."),
                            "                    THERMAL BACKWARD STEP PROBLEM"),
              1u);
}

// The saved field is continued as it was saved: its U and T are not put back
// to starting values, so a converged run stays converged.
TEST(Headless, ContinuingAConvergedRunKeepsItsVelocityAndTemperature) {
    ScratchDir dir;
    copyProblem(SMALL12, settings("2000", "1.0E-3"));
    const test::RunResult solved = runFluxdesk({"--solve"});
    ASSERT_EQ(solved.status, 0) << solved.err;
    ASSERT_GT(countStarting(splitLf(solved.out), "              Iteration : "), 5u);
    const test::RunResult r = runFluxdesk({"--solve", "--continue"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(countStarting(splitLf(r.out), "              Iteration : "), 1u);
}

TEST(Headless, ConvergedSolveExitsZero) {
    ScratchDir dir;
    copyProblem(SMALL12, settings("10", "1.0E6"));
    const test::RunResult r = runFluxdesk({"--solve"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(countStarting(splitLf(r.out), "              Iteration : "), 1u);
    EXPECT_EQ(r.out.find("WARNING"), std::string::npos);
}

TEST(Headless, CtrlCStopsKeepingOnlyTheReport) {
    ScratchDir dir;
    copyProblem(SMALL12, settings("100000", "0.0"));
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], 1);
        close(pipefd[0]);
        execl(FD_BINARY, FD_BINARY, "--solve", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipefd[1]);
    char buf[4096];
    ASSERT_GT(read(pipefd[0], buf, sizeof buf), 0);  // the solve is running
    kill(pid, SIGINT);
    while (read(pipefd[0], buf, sizeof buf) > 0) {}
    close(pipefd[0]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    ASSERT_TRUE(WIFEXITED(wstatus));
    EXPECT_EQ(WEXITSTATUS(wstatus), 130);

    const Lines report = readCrLfLines("RESULT.");
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report[0], "                    THERMAL BACKWARD STEP PROBLEM");
    EXPECT_EQ(report.back().substr(0, 1), " ");  // ends with an iteration line
    for (const char* f : {"RESULT.CF", "RESULT.VEL", "RESULT.PRS", "RESULT.TMP", "PHIDAT."})
        EXPECT_FALSE(fs::exists(f)) << f;
}

TEST(Headless, FailuresExitOne) {
    ScratchDir dir;
    test::RunResult r = runFluxdesk({"--solve"});  // no PROB.INP
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("fluxdesk: INPUT: ", 0), 0u) << r.err;

    copyProblem(SMALL12);
    r = runFluxdesk({"--solve", "--continue"});  // no saved field to read
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "fluxdesk: INFIELD: PHIDAT.: cannot open: No such file or directory\n");
    EXPECT_FALSE(fs::exists("RESULT."));

    copyProblem(SMALL12, {{27, "1025"}});
    r = runFluxdesk({"--solve"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(splitLf(r.err), (Lines{"fluxdesk: Grid points in X is larger than MAX allowed.",
                                     "Edit PROB.INP to fix this and re-run FLUXDSK.",
                                     "Max gridsize : [1024 x 1024]"}));
    EXPECT_FALSE(fs::exists("RESULT."));
}

// Names that would write over the problem file or over each other end the
// run before anything is written; names without a period or with a folder
// get their data and friction files beside the report, without blanks.
TEST(Headless, OutputNamesNeverHitTheInputs) {
    ScratchDir dir;
    const std::pair<std::map<int, std::string>, const char*> refused[] = {
        {{{132, "PROB.INP"}}, "PROB.INP line 132 (REPORTFILE): PROB.INP is the problem file"},
        {{{128, "T"}, {130, "RESULT."}},
         "PROB.INP line 132 (REPORTFILE): RESULT. is also SAVEFILE (line 130)"},
        {{{130, "./PROB.INP"}}, "PROB.INP line 130 (SAVEFILE): ./PROB.INP is the problem file"},
    };
    for (const auto& [change, want] : refused) {
        copyProblem(SMALL12, change);
        const std::string problem = readFile("PROB.INP");
        const test::RunResult r = runFluxdesk({"--solve"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("fluxdesk: INPUT: ") + want + "\n");
        EXPECT_EQ(readFile("PROB.INP"), problem);
        EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1) << want;  // nothing written
    }

    fs::create_directory("out");
    for (const char* report : {"PROB", "out/RUN"}) {
        std::map<int, std::string> change = settings("3", "0.0");
        change[132] = report;
        copyProblem(SMALL12, change);
        ASSERT_EQ(runFluxdesk({"--solve"}).status, 3) << report;
        for (const char* ext : {"", ".CF", ".VEL", ".PRS", ".TMP"}) {
            const std::string f = std::string(report) + ext;
            EXPECT_FALSE(readCrLfLines(f).empty()) << f;
        }
    }
    EXPECT_FALSE(fs::exists("CF"));
    EXPECT_FALSE(fs::exists("RUN.CF"));
}

// The smallest grid and grids past 48 x 48 solve and write every file at
// their size, and every plot and the export take their field; one node more
// than the limit is refused naming it. NI 27,
// NJ 29, JSTEP 12; IPREF, JPREF, IMON, JMON 83 to 118.
TEST(Headless, GridsFromTheSmallestToPast48Solve) {
    const struct { int NI, NJ; } cases[] = {{3, 4}, {96, 66}, {130, 20}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.NI) + " x " + std::to_string(k.NJ));
        ScratchDir dir;
        std::map<int, std::string> lines = settings("20", "0.0");
        lines[27] = std::to_string(k.NI);
        lines[29] = std::to_string(k.NJ);
        lines[12] = std::to_string(k.NJ / 2);
        lines[83] = lines[85] = lines[116] = lines[118] = "2";
        copyProblem(SMALL12, lines);
        const test::RunResult r = runFluxdesk({"--solve"});
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_EQ(countStarting(splitLf(r.out), "              Iteration : "), 20u);
        const std::size_t interior = static_cast<std::size_t>((k.NI - 2) * (k.NJ - 2));
        EXPECT_EQ(readCrLfLines("RESULT.VEL").size(), interior);
        EXPECT_EQ(readCrLfLines("RESULT.CF").size(), static_cast<std::size_t>(k.NI - 2));
        const std::size_t values = 4u * static_cast<std::size_t>(k.NI * k.NJ);
        const std::size_t trailer = values + 4 < 64 ? 1 : values + 4 < 16384 ? 2 : 3;
        EXPECT_EQ(fs::file_size("PHIDAT."), 1u + 17u + 7u * (4u + values + trailer));
        EXPECT_EQ(runFluxdesk({"--solve", "--continue"}).status, 3);  // reads back
        for (const char* plot : {"vectors", "streamlines", "contours=U", "profiles=T", "sketch"})
            EXPECT_EQ(runFluxdesk({"--plot", plot, "--continue", "-o", "p.png"}).status, 0) << plot;
        EXPECT_EQ(runFluxdesk({"--export", "f.vtk", "--continue"}).status, 0);
    }
    ScratchDir dir;
    copyProblem(SMALL12, {{27, "1025"}, {29, "10"}});
    const test::RunResult r = runFluxdesk({"--solve"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(splitLf(r.err), (Lines{"fluxdesk: Grid points in X is larger than MAX allowed.",
                                     "Edit PROB.INP to fix this and re-run FLUXDSK.",
                                     "Max gridsize : [1024 x 1024]"}));
}

// A good run's files, then the same case with a gravity of 1e30: it
// diverges, says so, exits with 4 and leaves the good files as they were.
TEST(Headless, ADivergedSolveWritesNoResultsOverGoodOnes) {
    ScratchDir dir;
    copyProblem(SMALL12, settings("200", "1.0E-3"));
    ASSERT_EQ(runFluxdesk({"--solve"}).status, 0);
    const char* kept[] = {"PHIDAT.", "RESULT.CF", "RESULT.VEL", "RESULT.PRS", "RESULT.TMP"};
    std::vector<std::string> good;
    for (const char* f : kept) good.push_back(readFile(f));

    std::map<int, std::string> diverging = settings("200", "1.0E-3");
    diverging[22] = "1e30";  // GRAV
    copyProblem(SMALL12, diverging);
    const test::RunResult r = runFluxdesk({"--solve"});
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_EQ(r.err, "");
    const Lines out = splitLf(r.out);
    ASSERT_GE(out.size(), 3u);
    const Lines tail(out.end() - 3, out.end());
    EXPECT_EQ(tail[0].rfind(" Solution diverged at iteration ", 0), 0u) << tail[0];
    EXPECT_EQ(tail[1], " The saved field and the data files were not written.");
    const Lines report = readCrLfLines("RESULT.");
    EXPECT_EQ(countStarting(report, " Solution diverged at iteration "), 1u);
    for (std::size_t k = 0; k < good.size(); ++k) EXPECT_EQ(readFile(kept[k]), good[k]) << kept[k];
}

// The field of one grid continued on another (10 x 12 on 12 x 12, a large
// 96 x 66 on the example's 48 x 34): refused with both sizes, before the
// report or any other file is touched.
TEST(Headless, ContinuingAFieldOfAnotherGridEndsWithBothSizes) {
    const struct { int savedNI, savedNJ, NI, NJ; } cases[] = {{10, 12, 12, 12}, {96, 66, 48, 34}};
    for (const auto& k : cases) {
        const std::string saved = std::to_string(k.savedNI) + " x " + std::to_string(k.savedNJ);
        SCOPED_TRACE(saved);
        ScratchDir dir;
        auto grid = [](int NI, int NJ) {
            return std::map<int, std::string>{{27, std::to_string(NI)},
                                              {29, std::to_string(NJ)},
                                              {12, std::to_string(NJ / 2)},
                                              {128, "T"},
                                              {61, "2"}};
        };
        copyProblem(SMALL12, grid(k.savedNI, k.savedNJ));
        ASSERT_EQ(runFluxdesk({"--solve"}).status, 3);
        const std::string field = readFile("PHIDAT.");
        const std::string report = readFile("RESULT.");
        copyProblem(SMALL12, grid(k.NI, k.NJ));
        const test::RunResult r = runFluxdesk({"--solve", "--continue"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "fluxdesk: INFIELD: PHIDAT.: the file holds a " + saved +
                             " field; the problem has " + std::to_string(k.NI) + " x " +
                             std::to_string(k.NJ) + " nodes\n");
        EXPECT_EQ(readFile("PHIDAT."), field);
        EXPECT_EQ(readFile("RESULT."), report);
    }
}

// A field saved by an axisymmetric run does not go on in a plane problem,
// nor the other way round; both modes are named and nothing is written.
TEST(Headless, ContinuingAFieldOfTheOtherModeEndsWithBothModes) {
    ScratchDir dir;
    const std::pair<const char*, const char*> cases[] = {
        {"T", "the file holds an axisymmetric field; the problem is plane"},
        {"F", "the file holds a plane field; the problem is axisymmetric"},
    };
    for (const auto& [saved, why] : cases) {
        copyProblem(SMALL12, {{25, saved}, {128, "T"}, {61, "2"}});
        ASSERT_EQ(runFluxdesk({"--solve"}).status, 3);
        const std::string field = readFile("PHIDAT.");
        const std::string report = readFile("RESULT.");
        copyProblem(SMALL12, {{25, *saved == 'T' ? "F" : "T"}, {128, "T"}});
        const test::RunResult r = runFluxdesk({"--solve", "--continue"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("fluxdesk: INFIELD: PHIDAT.: ") + why + "\n");
        EXPECT_EQ(readFile("PHIDAT."), field);
        EXPECT_EQ(readFile("RESULT."), report);
    }
}

// The smallest grid the problem file takes, 3 x 4 (one column of cells, one
// row of V cells), solves with either linear solver.
TEST(Headless, TheSmallestGridSolves) {
    ScratchDir dir;
    for (const char* solver : {"1", "2"}) {
        copyProblem(SMALL12, {{27, "3"},
                              {29, "4"},
                              {12, "2"},
                              {83, "2"},
                              {85, "2"},
                              {116, "2"},
                              {118, "2"},
                              {88, solver},
                              {90, solver},
                              {92, solver},
                              {94, solver}});
        const test::RunResult r = runFluxdesk({"--solve"});
        EXPECT_EQ(r.status, 0) << "solver " << solver << "\n" << r.out;
        EXPECT_EQ(r.out.find("NaN"), std::string::npos) << solver;
    }
}

const std::string USAGE_LINE =
    "usage: fluxdesk [-h|--help] [--version] [--check] [--solve [--continue] [--stop-on-stall] "
    "[--json]] [--plot KIND -o FILE ...] [--export FILE.vtk [--continue]] [--study refine|sweep "
    "...] [--set NAME=VALUE ...] [--precision single|double]";

TEST(CommandLine, TheFirstArgumentNotUnderstoodIsNamed) {
    ScratchDir dir;
    const std::string solveChoices =
        "; choose --continue, --stop-on-stall, --json, --set NAME=VALUE or --precision "
        "single|double";
    const std::vector<std::pair<std::vector<std::string>, Lines>> cases = {
        {{"-x"}, {"fluxdesk: unknown option -x", USAGE_LINE}},
        {{"--help", "x"}, {"fluxdesk: unknown option x", USAGE_LINE}},
        {{"--solve", "--fast"}, {"fluxdesk: --solve: unknown option --fast" + solveChoices}},
        {{"--solve", "--continue", "x"}, {"fluxdesk: --solve: unknown option x" + solveChoices}},
        {{"--solve", "--json", "--json"}, {"fluxdesk: --solve: --json is given twice"}},
        {{"--check", "--continue"},
         {"fluxdesk: --check: unknown option --continue; choose --set NAME=VALUE"}},
        {{"-h", "--continue"}, {"fluxdesk: unknown option --continue", USAGE_LINE}},
    };
    for (const auto& [args, err] : cases) {
        const test::RunResult r = runFluxdesk(args);
        EXPECT_EQ(r.status, 2) << err.front();
        EXPECT_EQ(splitLf(r.err), err);
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(fs::exists("RESULT."));
}

// Two options that each choose what to do: named as such, nothing done.
TEST(CommandLine, TwoThingsToDoCannotBeCombined) {
    ScratchDir dir;
    copyProblem(SMALL12);
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--check", "--solve"}, "--check and --solve"},
        {{"--solve", "--continue", "--check"}, "--solve and --check"},
        {{"--help", "--version"}, "--help and --version"},
        {{"--export", "f.vtk", "--plot", "sketch"}, "--export and --plot"},
        {{"--plot", "sketch", "-o", "s.png", "--solve"}, "--plot and --solve"},
        {{"-h", "--solve"}, "-h and --solve"},
    };
    for (const auto& [args, named] : cases) {
        const test::RunResult r = runFluxdesk(args);
        EXPECT_EQ(r.status, 2) << named;
        EXPECT_EQ(splitLf(r.err),
                  (Lines{"fluxdesk: " + named + " cannot be combined", USAGE_LINE}));
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(fs::exists("RESULT."));
    EXPECT_FALSE(fs::exists("f.vtk"));
    EXPECT_FALSE(fs::exists("s.png"));
}

TEST(CommandLine, ShortHIsHelp) {
    const test::RunResult shortForm = runFluxdesk({"-h"});
    const test::RunResult longForm = runFluxdesk({"--help"});
    EXPECT_EQ(shortForm.status, 0);
    EXPECT_EQ(shortForm.out, longForm.out);
    EXPECT_NE(shortForm.out.find("-h, --help"), std::string::npos) << shortForm.out;
    EXPECT_EQ(shortForm.err, "");
}

// The bundled example, as shipped: converges, finds the recirculation
// bubble and writes its files.
TEST(Headless, ExampleCaseConverges) {
    ScratchDir dir;
    copyProblem(FD_EXAMPLES "/step");
    const test::RunResult r = runFluxdesk({"--solve"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("WARNING"), std::string::npos);
    const Lines report = readCrLfLines("RESULT.");
    EXPECT_GE(countStarting(report, " REDUCED REATTACHMENT LENGTH: "), 1u);
    EXPECT_EQ(readCrLfLines("RESULT.CF").size(), 46u);
    for (const char* f : {"RESULT.VEL", "RESULT.PRS", "RESULT.TMP"})
        EXPECT_EQ(readCrLfLines(f).size(), 46u * 32u) << f;
    EXPECT_TRUE(fs::exists("PHIDAT."));
}

}  // namespace
}  // namespace fd
