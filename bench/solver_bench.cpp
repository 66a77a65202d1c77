// Speed of one solver iteration (CALCU, CALCV, CALCP, CALCT) and of each
// equation alone, on the example case: the thermal backward step on a
// 48 x 34 grid, set up as a new run would. The counter "allocs" is the
// number of heap allocations per iteration (it should be 0). Each run starts
// after one full iteration, so that the pressure correction alone has the
// coefficients the momentum equations leave behind.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/fpu.hpp"
#include "problem/boundary.hpp"
#include "problem/grid.hpp"
#include "problem/init.hpp"
#include "solver/equations.hpp"
#include "solver/geom.hpp"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Counting replacements of the global allocation functions; kept out of line
// so that the compiler pairs them as new and delete, not as new and free.
[[gnu::noinline]] void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace fd;

class StepProblem : public ProblemHooks {
public:
    void INIT(SolverState& s) override { fd::INIT(s); }
    void PROPS(SolverState& s) override { fd::PROPS(s); }
    void MODU(SolverState& s) override { fd::MODU(s); }
    void MODV(SolverState& s) override { fd::MODV(s); }
    void MODP(SolverState& s) override { fd::MODP(s); }
    void MODT(SolverState& s) override { fd::MODT(s); }
    void USROUT(SolverState&, int&, ReportFile&) override {}
};

void exampleGrid(SolverState& s) {
    GridBlock& g = s.grid;
    const ProblemBlock& p = s.prob;
    float ratio = 1.02f;
    GRID2(g.X, 48, 0.0f, p.DUCTLEN, 2, g.NI - 1, ratio);
    GRID1(g.Y, 48, 0.0f, p.HSMALL, 2, p.JSTEP);
    GRID1(g.Y, 48, p.HSMALL, p.HLARGE - p.HSMALL, p.JSTEP + 1, g.NJ - 1);
    g.X(1) = -g.X(2);
    g.X(g.NI) = 2.0f * p.DUCTLEN - g.X(g.NI - 1);
    g.Y(1) = -g.Y(2);
    g.Y(g.NJ) = 2.0f * p.HLARGE - g.Y(g.NJ - 1);
}

std::unique_ptr<SolverState> exampleCase() {
    auto s = std::make_unique<SolverState>();
    s->grid.NI = 48;
    s->grid.NJ = 34;
    ProblemBlock& p = s->prob;
    p.DUCTLEN = 0.2f;
    p.HSMALL = 0.01f;
    p.HLARGE = 0.02f;
    p.JSTEP = 17;
    p.JSTEP1 = 18;
    p.UIN = 0.2f;
    p.PARABOLIC = true;
    p.TCOLD = 300.0f;
    p.THOT = 310.0f;
    p.GRAV = 9.81f;
    s->prop.FLUIDDEN = 1.177f;
    s->prop.FLUIDVIS = 1.846e-5f;
    s->prop.PRANDTL = 0.71f;
    s->relax = {0.5f, 0.5f, 1.0f, 1.0f};
    s->sweep.LITERU = 1;
    s->sweep.LITERV = 1;
    s->sweep.LITERP = 10;
    s->sweep.LITERT = 1;
    exampleGrid(*s);
    s->prop.DEN.fill(s->prop.FLUIDDEN);
    s->prop.VIS.fill(s->prop.FLUIDVIS);
    s->prop.DIFT.fill(s->prop.FLUIDVIS / s->prop.PRANDTL);
    GEOM(*s);
    fd::INIT(*s);
    return s;
}

void iterate(SolverState& s, StepProblem& problem) {
    CALCU(s, problem);
    CALCV(s, problem);
    CALCP(s, problem);
    CALCT(s, problem);
}

template <void (*Step)(SolverState&, StepProblem&)>
void run(benchmark::State& state) {
    enableFlushToZero();  // as the program runs: underflow gives zero
    auto s = exampleCase();
    StepProblem problem;
    iterate(*s, problem);  // correction coefficients for CALCP alone
    const long before = gAllocations.load();
    for (auto _ : state) {
        Step(*s, problem);
        benchmark::ClobberMemory();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void oneIteration(SolverState& s, StepProblem& p) { iterate(s, p); }
void uOnly(SolverState& s, StepProblem& p) { CALCU(s, p); }
void vOnly(SolverState& s, StepProblem& p) { CALCV(s, p); }
void pOnly(SolverState& s, StepProblem& p) { CALCP(s, p); }
void tOnly(SolverState& s, StepProblem& p) { CALCT(s, p); }

void BM_Iteration(benchmark::State& st) { run<oneIteration>(st); }
void BM_CALCU(benchmark::State& st) { run<uOnly>(st); }
void BM_CALCV(benchmark::State& st) { run<vOnly>(st); }
void BM_CALCP(benchmark::State& st) { run<pOnly>(st); }
void BM_CALCT(benchmark::State& st) { run<tOnly>(st); }

BENCHMARK(BM_Iteration)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CALCU)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CALCV)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CALCP)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CALCT)->Unit(benchmark::kMicrosecond);

}  // namespace
