// Grid sequencing on the iso-thermal Re 200 case (examples/re200): the
// finest level of `fluxdesk --study refine` (three levels, the last of
// 186 x 130 nodes, started from the field of the level before) against the
// same grid solved again in its folder from the initial field, as
// `fluxdesk --solve --stop-on-stall` solves it there (the rule every run of
// a study is held to). Both are whole processes in the precision (0 single,
// 1 double) and with the relaxation URFU = URFV = urf/10 of the arguments.
// One run each; the counters: "sequenced" and "uniform" (the iterations of
// the finest grid), "ratio" (sequenced / uniform; the aim is at most 0.5),
// "seq_converged" and "uni_converged" (1 when that run met SORMAX) and
// "seconds" (the wall time of both). The counts do not depend on the
// machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.hpp"

namespace fd {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text after the last "key": of a JSON document, up to the next comma,
// line end or closing brace: the finest level's member in a refinement's
// document (its levels come in order, and no other member has these
// names), the only one in a solve's.
std::string lastMember(const std::string& json, const std::string& key) {
    const std::string tag = "\"" + key + "\": ";
    const std::size_t at = json.rfind(tag);
    if (at == std::string::npos) return "";
    const std::size_t from = at + tag.size();
    return json.substr(from, json.find_first_of(",\n}", from) - from);
}

double count(const std::string& member) { return member.empty() ? 0.0 : std::stod(member); }

void BM_FinestLevelSequencedAndUniform(benchmark::State& state) {
    const bool dbl = state.range(0) == 1;
    const std::string urf = std::to_string(static_cast<double>(state.range(1)) / 10.0);
    fdbench::Scratch scratch;
    fs::copy_file(FD_EXAMPLES "/re200/PROB.INP", "PROB.INP");
    const std::vector<std::string> common = {"--json",     "--precision", dbl ? "double" : "single",
                                             "--set",      "URFU=" + urf, "--set",
                                             "URFV=" + urf};
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<std::string> study = {"--study", "refine"};
        study.insert(study.end(), common.begin(), common.end());
        const int studyStatus =
            fdbench::runFluxdesk(fs::current_path(), study, nullptr, "study.json");
        const std::string finest = "refine/3-186x130";
        std::vector<std::string> solve = {"--solve", "--stop-on-stall"};
        solve.insert(solve.end(), common.begin(), common.end());
        const int solveStatus =
            fdbench::runFluxdesk(fs::current_path() / finest, solve, nullptr, "solve.json");
        if (studyStatus < 0 || solveStatus < 0) {
            state.SkipWithError("fluxdesk did not end");
            break;
        }
        const std::string s = readText("study.json"), u = readText(fs::path(finest) / "solve.json");
        const double sequenced = count(lastMember(s, "iterations"));
        const double uniform = count(lastMember(u, "iterations"));
        state.counters["sequenced"] = sequenced;
        state.counters["uniform"] = uniform;
        state.counters["ratio"] = uniform > 0 ? sequenced / uniform : 0.0;
        state.counters["seq_converged"] = lastMember(s, "outcome") == "\"converged\"";
        state.counters["uni_converged"] = lastMember(u, "outcome") == "\"converged\"";
        state.counters["seconds"] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
}

BENCHMARK(BM_FinestLevelSequencedAndUniform)
    ->ArgNames({"double", "urf"})
    ->Args({1, 8})
    ->Args({1, 5})
    ->Args({0, 5})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace fd
