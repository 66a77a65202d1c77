// The problem file as start-up takes it: the input bytes are PROB.INP.
// INPUT either refuses the file (FatalIoError) or accepts it; an accepted
// file goes through the grid-size check and, when it fits, through what the
// program does with it before the first menu and the first solve: the plot
// window, GEOM, INIT, PROPS and one pass of each boundary hook. Whatever
// INPUT accepts and the grid check lets through must give a problem the
// solver can index and compute on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/grid_check.hpp"
#include "app/start_up.hpp"
#include "common/fatal_error.hpp"
#include "fuzz_support.hpp"
#include "platform/fpu.hpp"
#include "problem/input.hpp"
#include "problem/step_problem.hpp"

namespace {

fd::SolverState* state = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fd::enableFlushToZero();
    fd::fuzz::enterScratchDir();
    state = new fd::SolverState();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fd;
    fuzz::writeFile("PROB.INP", std::string_view(reinterpret_cast<const char*>(data), size));
    SolverState& s = *state;
    s = SolverState();
    try {
        INPUT(s);
    } catch (const FatalIoError&) {
        return 0;  // refused with its diagnostic, as start-up ends
    }
    if (!gridCheckMessage(s.grid.NI, s.grid.NJ).empty()) return 0;  // TESTGRD ends the program
    fuzz::checkAcceptedProblem(s);
    startNewProblem(s);
    StepProblem problem;
    fuzz::firstPass(s, problem);
    return 0;
}
