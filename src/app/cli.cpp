#include "app/cli.hpp"

#include <cstdio>
#include <string>
#include <string_view>

#include "app/check_mode.hpp"
#include "app/headless.hpp"
#include "app/interactive.hpp"
#include "common/fatal_error.hpp"

namespace fd {

namespace {

constexpr const char* USAGE = "usage: fluxdesk [--help] [--version] [--check] [--solve [--continue]]";

void printHelp() {
    std::printf(
        "FLUXDESK - 2-D laminar flow with heat transfer, thermal backward step\n"
        "%s\n\n"
        "  (no option)  the interactive program, on the PROB.INP of the current\n"
        "               directory, in a terminal of at least 80 x 25\n"
        "  --help       show this text\n"
        "  --version    show the version\n"
        "  --check      read PROB.INP of the current directory, check it and\n"
        "               print a summary of the problem\n"
        "  --solve      solve the PROB.INP of the current directory without the\n"
        "               screens; progress on standard output, Ctrl-C stops.\n"
        "               Exit status 0 converged, 3 convergence warning written,\n"
        "               130 stopped, 1 error\n"
        "  --solve --continue\n"
        "               read the saved field LOADFILE first and continue that\n"
        "               run, appending to its report\n",
        USAGE);
}

}  // namespace

int runCommandLine(int argc, char** argv) {
    try {
        const std::string_view a1 = argc > 1 ? argv[1] : "", a2 = argc > 2 ? argv[2] : "";
        if (a1 == "--solve" && (argc == 2 || (argc == 3 && a2 == "--continue")))
            return runHeadlessSolve(argc == 3);
        if (argc == 2 && std::string_view(argv[1]) == "--help") {
            printHelp();
            return 0;
        }
        if (argc == 2 && std::string_view(argv[1]) == "--version") {
            std::printf("fluxdesk 0.1.0\n");
            return 0;
        }
        if (argc == 2 && std::string_view(argv[1]) == "--check")
            return runCheck("PROB.INP", stdout, stderr);
        if (argc == 1) return runInteractive();
        std::fprintf(stderr, "fluxdesk: unknown option %s\n%s\n", argv[1], USAGE);
        return 2;
    } catch (const FatalIoError& e) {
        std::fprintf(stderr, "%s\n", e.message().c_str());
        return 1;
    }
}

}  // namespace fd
