// fluxdesk --plot streamlines --continue -o x.png on the example case, timed
// as a whole process (start, PROB.INP and the saved field read, the stream
// function, the contour plot, the PNG written, exit). The solve that leaves
// the saved field runs once, outside the timing, in a scratch folder.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fd {
namespace {

namespace fs = std::filesystem;

// Runs fluxdesk with args in dir, output discarded; the exit status.
int runFluxdesk(const fs::path& dir, std::vector<std::string> args) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        std::vector<char*> argv{const_cast<char*>(FD_BINARY)};
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(FD_BINARY, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

fs::path solvedExampleFolder() {
    std::string tmpl = (fs::temp_directory_path() / "fdbench-plot-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    fs::copy_file(FD_EXAMPLES "/step/PROB.INP", fs::path(tmpl) / "PROB.INP");
    if (runFluxdesk(tmpl, {"--solve"}) != 0) std::abort();
    return tmpl;
}

void BM_PlotStreamlinesProcess(benchmark::State& state) {
    const fs::path dir = solvedExampleFolder();
    for (auto _ : state)
        if (runFluxdesk(dir, {"--plot", "streamlines", "--continue", "-o", "x.png"}) != 0)
            state.SkipWithError("fluxdesk --plot failed");
    fs::remove_all(dir);
}
BENCHMARK(BM_PlotStreamlinesProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace fd
