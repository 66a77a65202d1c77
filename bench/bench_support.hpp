// What the benchmarks share: a scratch folder made current for a
// benchmark's lifetime, a progress sink that drops every line, the median
// of samples, one call timed in thread CPU time (thread_clock.hpp), and a
// whole fluxdesk process run with its peak memory.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "solver/hooks.hpp"
#include "thread_clock.hpp"

namespace fdbench {

class Scratch {
public:
    Scratch() : previous_(std::filesystem::current_path()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "fdbench-XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) std::abort();
        path_ = tmpl;
        std::filesystem::current_path(path_);
    }
    ~Scratch() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

private:
    std::filesystem::path previous_, path_;
};

class DiscardProgress final : public fd::Progress {
public:
    void clear() override {}
    void line(std::string_view) override {}
    bool stopRequested() override { return false; }
};

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The thread CPU time of one call of f in microseconds, memory clobbered
// after it so that nothing of it moves past the clock.
template <typename F>
double timeOnce(F&& f) {
    const double t0 = threadMicroseconds();
    f();
    benchmark::ClobberMemory();
    return threadMicroseconds() - t0;
}

// Samples of one quantity, kept up to a fixed number (no allocation while
// a benchmark runs), and their median.
class Samples {
public:
    Samples() { v_.reserve(1 << 16); }
    void add(double x) {
        if (v_.size() < v_.capacity()) v_.push_back(x);
    }
    double median() const { return fdbench::median(v_); }

private:
    std::vector<double> v_;
};

// Runs fluxdesk with args in dir, output discarded (standard output into
// the file stdoutFile in dir when one is named); its exit status (-1 when a
// signal ended it), and in *peakKilobytes, when given, its largest resident
// set.
inline int runFluxdesk(const std::filesystem::path& dir, std::vector<std::string> args,
                       long* peakKilobytes = nullptr, const char* stdoutFile = nullptr) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        if (!freopen(stdoutFile ? stdoutFile : "/dev/null", "w", stdout) ||
            !freopen("/dev/null", "w", stderr))
            _exit(126);
        std::vector<char*> argv{const_cast<char*>(FD_BINARY)};
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(FD_BINARY, argv.data());
        _exit(127);
    }
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    if (peakKilobytes) *peakKilobytes = use.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace fdbench
