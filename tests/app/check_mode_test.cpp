#include "app/check_mode.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/grid_check.hpp"
#include "common/fatal_error.hpp"
#include "problem/prob_file.hpp"

namespace fd {
namespace {

using test::ProbFile;
using test::TempDir;

std::string contents(std::FILE* f) {
    std::rewind(f);
    std::string t;
    for (int c; (c = std::fgetc(f)) != EOF;) t += static_cast<char>(c);
    return t;
}

struct CheckRun {
    int status;
    std::string out, err;
};

CheckRun check(const ProbFile& f) {
    TempDir dir;
    const std::string path = f.write(dir);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = runCheck(path, out, err);
    CheckRun r{status, contents(out), contents(err)};
    std::fclose(out);
    std::fclose(err);
    return r;
}

TEST(GridCheck, Messages) {
    EXPECT_EQ(maxGridsizeLine(), "Max gridsize : [ 48 x  48]");
    EXPECT_TRUE(gridCheckMessage(48, 48).empty());
    const struct {
        int ni, nj;
        const char* first;
    } cases[] = {
        {49, 48, "Grid points in X is larger than MAX allowed."},
        {12, 49, "Grid points in Y is larger than MAX allowed."},
        {49, 60, "Grid points in X and Y are larger than MAX allowed."},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> m = gridCheckMessage(c.ni, c.nj);
        ASSERT_EQ(m.size(), 3u);
        EXPECT_EQ(m[0], c.first);
        EXPECT_EQ(m[1], "Edit PROB.INP to fix this and re-run FLUXDSK.");
        EXPECT_EQ(m[2], "Max gridsize : [ 48 x  48]");
    }
}

TEST(CheckMode, SummaryOfTheSmallCase) {
    const CheckRun r = check(ProbFile());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "THERMAL BACKWARD STEP PROBLEM - small 12 x 12 test case\n"
              "Uniform grid, inlet Reynolds number 50, no buoyancy (GRAV 0)\n"
              "Shared test fixture: keep it a valid 138-line problem file\n"
              "Grid       : 12 x 12 nodes, plane, JSTEP 6\n"
              "Duct       : DUCTLEN 1.00000  HSMALL 0.500000  HLARGE 1.00000 m\n"
              "Inlet      : REYNOLD 50.0000\n"
              "Solved     : U V P T\n"
              "X interior : 0.500000E-01 .. 0.950000 m\n"
              "Y interior : 0.500000E-01 .. 0.950000 m\n"
              "Files      : report RESULT.  load PHIDAT.  save PHIDAT.\n");
}

TEST(CheckMode, TooLargeGridIsRefusedOnStandardError) {
    ProbFile f;
    f[27] = "49";
    const CheckRun r = check(f);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "Grid points in X is larger than MAX allowed.\n"
              "Edit PROB.INP to fix this and re-run FLUXDSK.\n"
              "Max gridsize : [ 48 x  48]\n");
}

TEST(CheckMode, CommandLineEndsWithTheOneLineDiagnostic) {
    TempDir dir;
    ProbFile f;
    f[27] = "4x";
    f.write(dir);
    std::string cmd = "cd '";
    cmd += dir.path().string();
    cmd += "' && '";
    cmd += FD_BINARY;
    cmd += "' --check >out.txt 2>err.txt";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 1);
    EXPECT_EQ(test::readBytes(dir.file("err.txt")),
              "fluxdesk: INPUT: PROB.INP line 27 (NI): \"4x\" is not an integer\n");
    EXPECT_EQ(test::readBytes(dir.file("out.txt")), "");
}

}  // namespace
}  // namespace fd
