#include "app/figure_command.hpp"

#include <cstdio>
#include <fstream>
#include <memory>

#include "app/headless.hpp"
#include "app/plot_fields.hpp"
#include "app/select_var.hpp"
#include "app/view_settings.hpp"
#include "common/fatal_error.hpp"
#include "common/file_in.hpp"
#include "common/trim.hpp"
#include "graphics/plot_file.hpp"
#include "platform/fpu.hpp"
#include "plots/contour_figure.hpp"
#include "plots/profile_figure.hpp"
#include "plots/residual_figure.hpp"
#include "plots/sketch_figure.hpp"
#include "plots/stream_function.hpp"
#include "plots/streamline_figure.hpp"
#include "plots/vector_figure.hpp"
#include "problem/input.hpp"
#include "problem/prob_lines.hpp"
#include "problem/step_problem.hpp"
#include "solver/residual_history.hpp"

namespace fd {

namespace {

constexpr double MM_PER_INCH = 25.4, POINTS_PER_INCH = 72;
constexpr int DEFAULT_PNG_WIDTH = 1600;

bool png(const std::string& path) {
    return path.size() >= 4 &&
           (path.ends_with(".png") || path.ends_with(".PNG") || path.ends_with(".Png"));
}

std::vector<ResidualRow> reportHistory(const std::string& path) {
    std::ifstream in;
    openRegularFile(in, path, "PLOT");
    return readResidualHistory(in);
}

}  // namespace

QuantityKind quantityOfVar(int var) {
    switch (var) {
    case VAR_U: return QuantityKind::U;
    case VAR_V: return QuantityKind::V;
    case VAR_P: return QuantityKind::P;
    case VAR_T: return QuantityKind::T;
    case VAR_DEN: return QuantityKind::DEN;
    default: return QuantityKind::VIS;
    }
}

double figureDpi(const PlotRequest& r) { return r.dpi > 0 ? r.dpi : FIGURE_DPI; }

FigureOptions figureOptions(const PlotRequest& r, std::string title, std::string status) {
    FigureOptions o;
    if (png(r.output)) {
        const double pointsPerPixel = POINTS_PER_INCH / figureDpi(r);
        o.pageWidth = static_cast<float>((r.width ? r.width : DEFAULT_PNG_WIDTH) * pointsPerPixel);
        o.pageHeight = static_cast<float>(r.height * pointsPerPixel);
    } else if (r.width) {
        o.pageWidth = static_cast<float>(r.width / MM_PER_INCH * POINTS_PER_INCH);
        o.pageHeight = static_cast<float>(r.height / MM_PER_INCH * POINTS_PER_INCH);
    }
    if (r.window) {
        const auto& w = *r.window;
        o.window = WorldBox{w[0], w[1], w[2], w[3]};
    }
    if (r.aspect) o.aspect = *r.aspect;
    if (r.contoursGiven) o.contours = r.contours;
    o.levels = r.levels;
    if (r.vectorScale) o.vectorScale = *r.vectorScale;
    o.stations = r.stations;
    o.gridLines = r.gridLines;
    o.title = std::move(title);
    o.status = std::move(status);
    return o;
}

std::string problemTitle(const std::string& path) {
    ProbLines lines(path);
    return std::string(trimRight(lines.line(1, "TITLE")));
}

std::string runStatus(const SolverState& s, bool continued) {
    if (!continued) return "initial fields";
    const bool steady = s.time.STEADY;
    std::string text = steady ? "iteration " + std::to_string(s.iter.ITER)
                              : "time step " + std::to_string(s.time.STEP);
    std::vector<ResidualRow> rows;
    try {
        rows = reportHistory(s.report.REPORTFILE.str());
    } catch (const FatalIoError&) {
        return text;  // no report to tell convergence by
    }
    if (rows.empty() || (steady && rows.back().ITER != s.iter.ITER)) return text;
    const ResidualRow& last = rows.back();
    bool converged = true;
    for (float r : {last.RESUMOM, last.RESVMOM, last.RESMASS, last.RESENER})
        converged = converged && r <= s.iter.SORMAX;
    return text + (converged ? ", converged" : ", not converged");
}

void drawRequestedFigure(Graphics& g, SolverState& s, const PlotRequest& r,
                         const FigureOptions& o) {
    switch (r.kind) {
    case PlotKind::Vectors: drawVectorFigure(g, s, o); break;
    case PlotKind::Streamlines:
        streamFunction(s);
        drawStreamlineFigure(g, s, o);
        break;
    case PlotKind::Contours: drawContourFigure(g, s, quantityOfVar(r.var), o); break;
    case PlotKind::Profiles: {
        FigureOptions withStations = o;
        if (withStations.stations.empty()) {
            const ProfileStations p = defaultStations(s);
            withStations.stations.assign(p.PROFSTATIONS.begin(), p.PROFSTATIONS.begin() + p.NPROF);
        }
        drawProfileFigure(g, s, quantityOfVar(r.var), withStations);
        break;
    }
    case PlotKind::Sketch: drawSketchFigure(g, s, o); break;
    case PlotKind::Residuals: break;  // from the report: runResidualFigure
    }
}

bool drawResidualRequest(Graphics& g, const PlotRequest& r) {
    auto s = std::make_unique<SolverState>();
    StepProblem problem;
    PlotRequest request = r;
    if (!readHeadlessProblem(*s, problem, request.problem, false)) return false;
    const std::string report = s->report.REPORTFILE.str();
    const std::vector<ResidualRow> rows = reportHistory(report);
    if (rows.empty()) {
        std::fprintf(stderr, "fluxdesk: PLOT: %s holds no residuals; solve first\n",
                     report.c_str());
        return false;
    }
    ResidualSetup setup;
    setup.SORMAX = s->iter.SORMAX;
    setup.solved = {s->fld.INCALU, s->fld.INCALV, s->fld.INCALP, s->fld.INCALT};
    setup.IMON = s->report.IMON;
    setup.JMON = s->report.JMON;
    drawResidualFigure(g, rows, setup, figureOptions(r, problemTitle(PROBLEM_FILE), ""));
    return true;
}

int runResidualFigure(const PlotRequest& r) {
    NoPlotScreen screen;
    Graphics g(screen);
    if (!drawResidualRequest(g, r)) return 1;
    writePlot(g.list(), r.output, figureDpi(r));
    return 0;
}

}  // namespace fd
