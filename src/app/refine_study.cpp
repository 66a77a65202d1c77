#include "app/refine_study.hpp"

#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/grid_check.hpp"
#include "app/grid_convergence.hpp"
#include "app/option_error.hpp"
#include "app/study_plot_data.hpp"
#include "app/study_run.hpp"
#include "app/study_table.hpp"
#include "common/format.hpp"
#include "fields/field_transfer.hpp"
#include "platform/fpu.hpp"
#include "problem/grid_refinement.hpp"

namespace fd {

namespace {

struct Level {
    ProblemSource source;  // PROB.INP and the values of this level
    int NI = 0, NJ = 0;
    double h = 0.0;  // representative cell size (m)
    StudyRow row;
};

// The levels' problems, each read and checked before anything runs: the
// user's values on level 1, then each level's grid refined from the one
// before and MAXIT four times the one before. None when the problem's own
// grid is too large (said on standard error).
std::vector<Level> planLevels(const StudyRequest& r) {
    std::vector<Level> levels;
    ProblemSource src = r.problem;
    for (int k = 1; k <= r.levels; ++k) {
        auto s = std::make_unique<SolverState>();
        readProblem(*s, src);
        const std::vector<std::string> refusal = gridRefusal(*s, src);
        if (!refusal.empty() && k == 1) {
            for (std::size_t n = 0; n < refusal.size(); ++n)
                say(stderr, (n == 0 ? "fluxdesk: " : "") + refusal[n]);
            return {};
        }
        if (!refusal.empty()) {
            throw OptionError("--levels " + std::to_string(r.levels) + ": level " +
                              std::to_string(k) + " would have " + std::to_string(s->grid.NI) +
                              " x " + std::to_string(s->grid.NJ) + " nodes; " + refusal.front() +
                              " " + maxGridsizeLine());
        }
        Level L;
        L.source = src;
        L.NI = s->grid.NI;
        L.NJ = s->grid.NJ;
        L.h = representativeCellSize(static_cast<double>(s->prob.DUCTLEN) * s->prob.HLARGE,
                                     static_cast<double>(L.NI - 2) * (L.NJ - 2));
        L.row.label = std::to_string(k);
        L.row.folder =
            "refine/" + std::to_string(k) + "-" + std::to_string(L.NI) + "x" + std::to_string(L.NJ);
        levels.push_back(std::move(L));
        addRefinedGrid(*s, src.overrides);
        src.overrides.set(
            "MAXIT", std::to_string(s->iter.MAXIT > INT_MAX / 4 ? INT_MAX : 4 * s->iter.MAXIT));
    }
    return levels;
}

std::string levelTitle(const Level& L, int count, std::size_t k) {
    return "level " + L.row.label + " of " + std::to_string(count) + ": " + std::to_string(L.NI) +
           " x " + std::to_string(L.NJ) + " nodes, from " +
           (k == 0 ? std::string("the initial field") : "level " + std::to_string(k));
}

// From the third level on, the start goes on past the coarse field by this
// part of the change between the two levels before: Richardson's estimate of
// the limit for an order of about 1.6 (2^p - 1 = 2), between the first order
// of the upwinded cells and the second of the central ones. It roughly
// halves the finest level's iterations of both examples; a weight of 1
// (first order) does better on the iso-thermal Re 200 case but worse than
// none on the thermal example.
constexpr float EXTRAPOLATION_WEIGHT = 0.5f;

// Runs the levels in turn; a level that diverged or was stopped leaves the
// finer ones unrun.
void runLevels(std::vector<Level>& levels, Precision precision, std::FILE* out) {
    InterruptFlag stop;
    std::unique_ptr<SolverState> coarse, coarser;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        Level& L = levels[k];
        writeRunProblem(L.row.folder, L.source);
        say(out, levelTitle(L, static_cast<int>(levels.size()), k) + " ...");
        // The carried field settles on the finer grid in about the
        // iterations the coarser level needed; the watch waits that long.
        RunStart start;
        if (coarse) {
            start.startingField = [&](SolverState& fine) {
                transferSolution(*coarse, fine);
                if (coarser) extrapolateFromCoarser(*coarser, EXTRAPOLATION_WEIGHT, fine);
            };
            start.watchFrom = levels[k - 1].row.summary.ITER;
        }
        FolderRun run = solveInFolder(L.row.folder, start, precision, stop);
        L.row.ran = true;
        L.row.summary = run.summary;
        say(out, "  " + runResult(run.summary));
        const int s = run.summary.status;
        if (s == EXIT_DIVERGED || s == EXIT_INTERRUPTED) return;
        coarser = std::move(coarse);
        coarse = std::move(run.state);
    }
}

std::vector<StudyRow> rowsOf(const std::vector<Level>& levels) {
    std::vector<StudyRow> rows;
    for (const Level& L : levels) rows.push_back(L.row);
    return rows;
}

void printLevels(const std::vector<Level>& levels, const std::vector<LengthId>& ids,
                 std::FILE* out) {
    std::string head = "level      nodes   h [mm]  iterations  time [s]  outcome        ";
    for (const LengthId& id : ids) head += lengthHeader(id);
    say(out, "");
    say(out, head);
    for (const Level& L : levels) {
        const RunSummary& r = L.row.summary;
        std::string line = fmtInt(std::stoi(L.row.label), 5) +
                           padLeft(std::to_string(L.NI) + " x " + std::to_string(L.NJ), 11) +
                           fmtFixed(1e3 * L.h, 9, 4);
        line += L.row.ran ? fmtInt(r.ITER, 12) + fmtFixed(r.seconds, 10, 1) : padLeft("", 22);
        line += outcomeCell(r, L.row.ran);
        for (const LengthId& id : ids) line += lengthCell(lengthValue(L.row, id));
        say(out, line);
    }
}

// The estimate of each length from the three finest levels that ran.
struct Estimate {
    LengthId id;
    GridConvergence g;
    bool onAllThree = false;
};

std::vector<Estimate> estimates(const std::vector<Level>& levels,
                                const std::vector<LengthId>& ids) {
    std::vector<const Level*> ran;
    for (const Level& L : levels)
        if (L.row.ran) ran.push_back(&L);
    std::vector<Estimate> e;
    if (ran.size() < 3) return e;
    const Level &f1 = *ran[ran.size() - 1], &f2 = *ran[ran.size() - 2], &f3 = *ran[ran.size() - 3];
    for (const LengthId& id : ids) {
        const double p1 = lengthValue(f1.row, id), p2 = lengthValue(f2.row, id),
                     p3 = lengthValue(f3.row, id);
        Estimate est{id, {}, !std::isnan(p1) && !std::isnan(p2) && !std::isnan(p3)};
        if (est.onAllThree) est.g = gridConvergence(f1.h, p1, f2.h, p2, f3.h, p3);
        e.push_back(est);
    }
    return e;
}

void printEstimates(const std::vector<Estimate>& e, std::FILE* out) {
    say(out, "");
    if (e.empty()) {
        say(out, "The estimate of the discretisation error needs three levels that ran.");
        return;
    }
    say(out, "From the three finest levels (Celik et al., J. Fluids Eng. 130, 2008, 078001):");
    say(out, "length         order p  extrapolated   e_a [%]  e_ext [%]  GCI fine [%]");
    for (const Estimate& est : e) {
        std::string line = padRight(lengthName(est.id), 14);
        if (!est.onAllThree)
            line += " not found on each of them";
        else if (est.g.kind != Convergence::Monotone)
            line += std::string(" ") + convergenceName(est.g.kind) + " convergence, no estimate";
        else
            line += fmtFixed(est.g.order, 8, 3) + fmtFixed(est.g.extrapolated, 14, 5) +
                    fmtFixed(100.0 * est.g.approximateRelativeError, 10, 3) +
                    fmtFixed(100.0 * est.g.extrapolatedRelativeError, 11, 3) +
                    fmtFixed(100.0 * est.g.gciFine, 14, 3);
        say(out, line);
    }
}

void printJson(const StudyRequest& r, const std::vector<Level>& levels,
               const std::vector<Estimate>& e, int status) {
    JsonWriter j;
    j.beginObject();
    j.key("study").value("refine");
    j.key("precision").value(std::string(precisionName(r.precision)));
    j.key("exit_status").value(status);
    writeSettings(j, r.problem.overrides);
    j.key("levels").beginArray();
    for (const Level& L : levels) {
        j.beginObject();
        writeRowMembers(j, L.row, "level");
        j.key("cell_size_m").value(L.h);
        j.endObject();
    }
    j.endArray();
    j.key("lengths").beginArray();
    for (const Estimate& est : e) {
        j.beginObject();
        j.key("name").value(lengthName(est.id));
        j.key("convergence")
            .value(est.onAllThree ? convergenceName(est.g.kind) : "not on each level");
        if (est.g.kind == Convergence::Monotone) {
            j.key("observed_order").value(est.g.order);
            j.key("extrapolated").value(est.g.extrapolated);
            j.key("approximate_relative_error").value(est.g.approximateRelativeError);
            j.key("extrapolated_relative_error").value(est.g.extrapolatedRelativeError);
            j.key("gci_fine").value(est.g.gciFine);
        }
        j.endObject();
    }
    j.endArray();
    j.endObject();
    std::fputs(j.str().c_str(), stdout);
}

StudyPlotData plotData(const std::vector<Level>& levels, const std::vector<LengthId>& ids,
                       const std::vector<Estimate>& e) {
    StudyPlotData d;
    d.title = "GRID REFINEMENT: " + std::to_string(levels.size()) + " LEVELS";
    d.subtitle =
        "Lengths against the cell size h; large circle at h = 0: Richardson "
        "extrapolation; open: not converged";
    d.xLabel = "h [mm]";
    d.yLabel = "x / HSMALL";
    for (const Level& L : levels) d.xs.push_back(1e3 * L.h);
    for (const LengthId& id : ids) {
        StudySeries series{lengthName(id), {}, std::nan("")};
        for (const Level& L : levels) {
            const double x = lengthValue(L.row, id);
            if (!std::isnan(x))
                series.points.push_back({1e3 * L.h, x, L.row.summary.outcome == "converged"});
        }
        for (const Estimate& est : e)
            if (est.id == id && est.g.kind == Convergence::Monotone)
                series.limit = est.g.extrapolated;
        d.series.push_back(series);
    }
    return d;
}

}  // namespace

int runRefineStudy(StudyRequest& r) {
    enableFlushToZero();
    std::FILE* out = r.json ? stderr : stdout;
    std::vector<Level> levels = planLevels(r);
    if (levels.empty()) return 1;  // the problem's own grid is too large
    say(out, "Grid refinement of " + r.problem.path + ": " + std::to_string(r.levels) +
                 " levels, every cell halved from one to the next; lengths in inlet heights "
                 "from the step face" +
                 inPrecision(r.precision));
    runLevels(levels, r.precision, out);
    const std::vector<StudyRow> rows = rowsOf(levels);
    const std::vector<LengthId> ids = lengthsOfRows(rows);
    const std::vector<Estimate> e = estimates(levels, ids);
    printLevels(levels, ids, out);
    printEstimates(e, out);
    say(out, "");
    std::string folders = "The runs' files and problems are in";
    for (const Level& L : levels) folders += " " + L.row.folder;
    say(out, folders + ".");
    const int status = studyStatus(rows);
    if (!r.plot.empty()) writeStudyPlot(plotData(levels, ids, e), r.plot);
    if (r.json) printJson(r, levels, e, status);
    return status;
}

}  // namespace fd
