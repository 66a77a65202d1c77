#include "solver/solve_run.hpp"

namespace fd {

void SolveRun::toReport(const Lines& lines) {
    for (const std::string& l : lines) report->line(l);
}

void SolveRun::toWindow(const Lines& lines) {
    for (const std::string& l : lines) progress.line(l);
}

void SolveRun::usrout(int stage) { problem.USROUT(s, stage, *report); }

bool isMultiple(int n, int interval) { return n % interval == 0; }

}  // namespace fd
