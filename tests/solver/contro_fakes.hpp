// Stand-ins for what the driver calls outside the solver: problem hooks
// that log their calls and mark the report, field files that log what would
// be written, and a progress sink that keeps its lines and asks to stop at a
// chosen poll.
#pragma once

#include <string>
#include <vector>

#include "solver/hooks.hpp"
#include "solver/report_file.hpp"

namespace fd::test {

using Log = std::vector<std::string>;

class LoggingHooks : public ProblemHooks {
public:
    Log log;
    void INIT(SolverState&) override { log.push_back("INIT"); }
    void PROPS(SolverState&) override { log.push_back("PROPS"); }
    void MODU(SolverState&) override { log.push_back("MODU"); }
    void MODV(SolverState&) override { log.push_back("MODV"); }
    void MODP(SolverState&) override { log.push_back("MODP"); }
    void MODT(SolverState&) override { log.push_back("MODT"); }
    void USROUT(SolverState&, int& stage, ReportFile& report) override {
        log.push_back("USROUT" + std::to_string(stage));
        if (stage == 1) report.line("HEADER");
        if (stage == 4) report.line("FINAL");
    }
};

class LoggingFiles : public FieldFiles {
public:
    Log log;
    void OUTFIELD(const SolverState&) override { log.push_back("OUTFIELD"); }
    void writeData(const SolverState&, DataKind kind, const std::string& path) override {
        log.push_back(std::to_string(static_cast<int>(kind)) + ":" + path);
    }
};

class ScriptedProgress : public Progress {
public:
    explicit ScriptedProgress(int stopAtPoll = 0) : stopAt_(stopAtPoll) {}
    std::vector<std::string> lines;
    int clears = 0;
    int polls = 0;
    void clear() override {
        ++clears;
        lines.clear();
    }
    void line(std::string_view text) override { lines.emplace_back(text); }
    bool stopRequested() override { return ++polls == stopAt_; }

private:
    int stopAt_;
};

}  // namespace fd::test
