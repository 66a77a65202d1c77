#include "app/problem_reread.hpp"

#include "app/grid_check.hpp"
#include "common/fatal_error.hpp"
#include "problem/input.hpp"
#include "ui/message.hpp"

namespace fd {

namespace {

constexpr const char* KEPT = "The current problem is kept.";

std::vector<std::string> refusalOf(const FatalIoError& e) {
    std::vector<std::string> lines = wrapText(e.detail() + ".");
    lines.emplace_back(KEPT);
    return lines;
}

// The grid check's first line and the limit; the advice to re-run does not
// apply, since the program goes on with the current problem.
std::vector<std::string> refusalOf(const std::vector<std::string>& gridCheck) {
    return {gridCheck.front(), maxGridsizeLine(), KEPT};
}

}  // namespace

ProblemReread rereadProblem(const SolverState& current, const std::string& path) {
    auto next = std::make_unique<SolverState>(current);
    try {
        INPUT(*next, path);
    } catch (const FatalIoError& e) {
        return {.state = nullptr, .refusal = refusalOf(e)};
    }
    const std::vector<std::string> gridCheck = gridCheckMessage(next->grid.NI, next->grid.NJ);
    if (!gridCheck.empty()) return {.state = nullptr, .refusal = refusalOf(gridCheck)};
    return {.state = std::move(next), .refusal = {}};
}

}  // namespace fd
