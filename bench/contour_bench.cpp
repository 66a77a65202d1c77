// The contour plot of the example case's temperature (25 levels, grid
// lines) drawn into the display list, after the default solve; the solve
// itself runs once, outside the timing, in a scratch folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fields/field_files.hpp"
#include "plots/contour_plot.hpp"
#include "problem/input.hpp"
#include "problem/step_problem.hpp"
#include "solver/contro.hpp"

namespace fd {
namespace {

class DiscardProgress final : public Progress {
public:
    void clear() override {}
    void line(std::string_view) override {}
    bool stopRequested() override { return false; }
};

std::unique_ptr<SolverState> solvedExample() {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / "fdbench-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    std::filesystem::current_path(tmpl);
    auto s = std::make_unique<SolverState>();
    INPUT(*s, FD_EXAMPLES "/step/PROB.INP");
    s->iter.NEWRUN = s->iter.REINIT = true;
    StepProblem problem;
    DiskFieldFiles files;
    DiscardProgress progress;
    CONTRO(*s, problem, files, progress);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(tmpl);
    return s;
}

void BM_TemperatureContours(benchmark::State& state) {
    auto s = solvedExample();
    s->plotopt.NCONT = 25;
    s->plotopt.GRIDLINES = true;
    NoPlotScreen screen;
    Graphics g(screen);
    const int IMAX = s->grid.NI - 1, JMAX = s->grid.NJ - 1;
    for (auto _ : state) {
        drawContours(g, *s, 2, 2, IMAX, JMAX, s->grid.X, s->grid.Y, s->fld.T, "TEMPERATURE");
        benchmark::DoNotOptimize(g.list().segments.data());
    }
    state.counters["segments"] = static_cast<double>(g.list().segments.size());
    state.counters["iterations_solved"] = s->iter.ITER;
}

BENCHMARK(BM_TemperatureContours)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fd
