// End of a completed solve: the problem's final output, the report closed,
// then the saved field and the data files that are switched on.
#include "solver/solve_run.hpp"

namespace fd {

std::string dataFileName(const Name12& REPORTFILE, const char* ext) {
    const std::string_view full = REPORTFILE.full();
    const std::size_t dot = full.find('.');
    std::size_t L = (dot == std::string_view::npos) ? 0 : dot;
    if (L == 0 || L > 8) L = 8;
    return std::string(full.substr(0, L)) + ext;
}

void endSolve(SolveRun& run) {
    const SolverState& s = run.s;
    const ReportBlock& r = s.report;
    run.usrout(4);
    run.report->close();
    if (r.SAVEFIELD) run.files.OUTFIELD(s);
    if (r.WRITEVEL) run.files.writeData(s, DataKind::VEL, dataFileName(r.REPORTFILE, ".VEL"));
    if (r.WRITEPRS) run.files.writeData(s, DataKind::PRS, dataFileName(r.REPORTFILE, ".PRS"));
    if (r.WRITETMP) run.files.writeData(s, DataKind::TMP, dataFileName(r.REPORTFILE, ".TMP"));
}

}  // namespace fd
