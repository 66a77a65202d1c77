// The solver's results, bit for bit: `fluxdesk --solve` on the example case
// and on variants of it (transient, axisymmetric, strongly implicit solver)
// must write the same bytes into every output file and onto standard output
// as the solver did when these checksums were taken. A speed-up of the
// solver that changes any result by a single bit fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "support/problem_copy.hpp"

namespace fd {
namespace {

// FNV-1a, 64 bits.
std::uint64_t checksum(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

struct Outputs {
    int status;
    std::uint64_t out, report, cf, vel, prs, tmp, field;
};

struct Case {
    const char* name;
    std::map<int, std::string> lines;  // PROB.INP value lines replaced
    Outputs expected;
};

// AXISYM is line 25; STEADY 36, LASTSTEP 38, DTIME 40; MAXIT 61; SOLVERU,
// SOLVERV, SOLVERP, SOLVERT 88 to 94; LITERP 103; NITPRI 120.
const Case kCases[] = {
    {"example",
     {},
     {0, 0xdfe77407527cc193ull, 0x3789502cdccd1f4aull, 0xfc44d64d17939f87ull, 0xfc7cb8bebf958f07ull,
      0xd65c7f85e7a0516bull, 0x430953fa0a2413efull, 0x40c240898645589aull}},
    {"transient",
     {{36, "F"}, {38, "4"}, {40, "0.02"}, {61, "40"}, {120, "7"}},
     {3, 0x205fe01393b1dfe3ull, 0x9d1b86d0536e2b00ull, 0xf89dd095d6878d01ull, 0xe085d5cdd54df54dull,
      0x9889f254a3533528ull, 0x9a8188374c95cd1full, 0xa4550504d6bb22d3ull}},
    {"axisymmetric",
     {{25, "T"}},
     {0, 0x35df8e50d0ed85a0ull, 0xfc5019cf9576a937ull, 0xb06903be47927dadull, 0x495edf13b4b90664ull,
      0xbfe71e4f0e4f8651ull, 0xfc1b7a870b62fc87ull, 0xe276a961a517ea64ull}},
    {"strongly implicit",
     {{61, "60"}, {88, "2"}, {90, "2"}, {92, "2"}, {94, "2"}, {103, "5"}},
     {3, 0xa011bc2770abf92cull, 0x079b7ca8bb325024ull, 0xf4c1d10451a96dbfull, 0x88f3c39e22d27f2full,
      0x435f735340259b2cull, 0x2cde712fee083ae2ull, 0xd1e42839059398cdull}},
    {"axisymmetric transient",
     {{25, "T"}, {36, "F"}, {38, "3"}, {40, "0.05"}, {61, "30"}, {94, "2"}},
     {3, 0x0c33b5a15baea49full, 0xe684153f85346b47ull, 0x0d72c62d508e037eull, 0x9d36f365981ef37eull,
      0x741afe081769772aull, 0x91cb27b7d0782238ull, 0xb5ddcc2b965a7d82ull}},
};

Outputs solveHere(const std::map<int, std::string>& lines) {
    test::ScratchDir scratch;
    test::copyProblem(FD_EXAMPLES "/step", lines);
    const test::RunResult r = test::runFluxdesk({"--solve"});
    auto sum = [](const char* file) { return checksum(test::readFile(file)); };
    return {r.status,          checksum(r.out),   sum("RESULT."),    sum("RESULT.CF"),
            sum("RESULT.VEL"), sum("RESULT.PRS"), sum("RESULT.TMP"), sum("PHIDAT.")};
}

TEST(ExampleBits, EveryOutputKeepsItsBytes) {
    for (const Case& k : kCases) {
        const Outputs got = solveHere(k.lines);
        const Outputs& want = k.expected;
        EXPECT_EQ(got.status, want.status) << k.name;
        EXPECT_EQ(got.out, want.out) << k.name << ": standard output";
        EXPECT_EQ(got.report, want.report) << k.name << ": RESULT.";
        EXPECT_EQ(got.cf, want.cf) << k.name << ": RESULT.CF";
        EXPECT_EQ(got.vel, want.vel) << k.name << ": RESULT.VEL";
        EXPECT_EQ(got.prs, want.prs) << k.name << ": RESULT.PRS";
        EXPECT_EQ(got.tmp, want.tmp) << k.name << ": RESULT.TMP";
        EXPECT_EQ(got.field, want.field) << k.name << ": PHIDAT.";
    }
}

}  // namespace
}  // namespace fd
