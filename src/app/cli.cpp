#include "app/cli.hpp"

#include <cstdio>
#include <string>
#include <string_view>

#include "app/check_mode.hpp"
#include "app/interactive.hpp"
#include "common/fatal_error.hpp"

namespace fd {

namespace {

constexpr const char* USAGE = "usage: fluxdesk [--help] [--version] [--check]";

void printHelp() {
    std::printf(
        "FLUXDESK - 2-D laminar flow with heat transfer, thermal backward step\n"
        "%s\n\n"
        "  --help       show this text\n"
        "  --version    show the version\n"
        "  --check      read PROB.INP of the current directory, check it and\n"
        "               print a summary of the problem\n",
        USAGE);
}

}  // namespace

int runCommandLine(int argc, char** argv) {
    try {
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
