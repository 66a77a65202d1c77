#include "app/cli.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/check_mode.hpp"
#include "app/export_command.hpp"
#include "app/headless.hpp"
#include "app/interactive.hpp"
#include "app/option_error.hpp"
#include "app/plot_command.hpp"
#include "app/precision_option.hpp"
#include "app/refine_study.hpp"
#include "app/study_options.hpp"
#include "app/sweep_study.hpp"
#include "common/fatal_error.hpp"
#include "problem/input.hpp"

namespace fd {

namespace {

constexpr const char* USAGE =
    "usage: fluxdesk [-h|--help] [--version] [--check] [--solve [--continue] [--stop-on-stall] "
    "[--json]] [--plot KIND -o FILE ...] [--export FILE.vtk [--continue]] [--study refine|sweep "
    "...] [--set NAME=VALUE ...] [--precision single|double]";

void printHelp() {
    std::printf(
        "FLUXDESK - 2-D laminar flow with heat transfer, thermal backward step\n"
        "%s\n\n"
        "  (no option)  the interactive program, on the PROB.INP of the current\n"
        "               directory, in a terminal of at least 80 x 24\n"
        "  -h, --help   show this text\n"
        "  --precision single|double\n"
        "               alone: the interactive program, computing in that\n"
        "               precision; with --solve or --study: every solve in it.\n"
        "               Single is the default; double lets fine grids and strong\n"
        "               relaxation converge. The saved field keeps single\n"
        "               precision (a double run saves its field rounded)\n"
        "  --version    show the version\n"
        "  --check      read PROB.INP of the current directory, check it and\n"
        "               print a summary of the problem\n"
        "  --solve      solve the PROB.INP of the current directory without the\n"
        "               screens; progress on standard output, Ctrl-C stops.\n"
        "               Exit status 0 converged, 3 convergence warning written,\n"
        "               4 diverged (no field or data files written), 130 stopped,\n"
        "               1 error, 2 bad option\n"
        "  --solve --continue\n"
        "               read the saved field LOADFILE first and continue that\n"
        "               run, appending to its report\n"
        "  --solve --stop-on-stall\n"
        "               end a run whose largest normalised residual has not\n"
        "               reached a new lowest for max(200, 10 %% of the\n"
        "               iterations) iterations, results written, status 3\n"
        "  --solve --json\n"
        "               one JSON document of the run on standard output, the\n"
        "               progress lines on standard error\n"
        "  --study refine [--levels K]\n"
        "               the problem on its grid and on K-1 refinements (K = 3 by\n"
        "               default), each halving every cell and started from the\n"
        "               level before; a table of the levels and, for each\n"
        "               reattachment length, the observed order, the Richardson\n"
        "               extrapolation and the grid convergence index\n"
        "  --study sweep NAME=v1,v2,... | NAME=from:to:count [--jobs N]\n"
        "               one run per value of NAME, N at once (default: the\n"
        "               processors); a table in the order of the values\n"
        "               Both: runs in folders refine/ or sweep/ of their own,\n"
        "               with --stop-on-stall; --json; --plot study -o FILE draws\n"
        "               each length against the grid spacing or the value\n"
        "  --set NAME=VALUE\n"
        "               with --check, --solve, --plot, --export and --study (as often as\n"
        "               needed): the value of PROB.INP named NAME (as its labels\n"
        "               and diagnostics name it: NI, UIN, MAXIT, ...) taken as\n"
        "               VALUE, checked by the same rules; the file is not changed\n"
        "  --plot vectors|streamlines|contours=VAR|profiles=VAR|sketch -o FILE\n"
        "               draw one plot as the screen shows it into FILE.png, .svg\n"
        "               or .pdf; VAR is U, V, P, T, DEN or VIS. The initial\n"
        "               fields of PROB.INP, or with --continue the saved field\n"
        "               LOADFILE as saved. Options: --contours N (2..10000,\n"
        "               default 25) and --grid-lines for contours and\n"
        "               streamlines, --stations x1,x2,... (m) for profiles\n"
        "               (default five stations from 0.18 to 0.90 of the duct).\n"
        "               Exit status 0 written, 1 error, 2 bad option\n"
        "  --export FILE.vtk [--continue]\n"
        "               write the fields as a legacy VTK rectilinear grid of\n"
        "               the duct, ending on its walls, inlet and outlet with\n"
        "               their values: velocity, U, V, P, T, DEN, VIS, STRFN\n"
        "               (the saved field LOADFILE with --continue, else the\n"
        "               initial fields). Exit status 0 written, 1 error,\n"
        "               2 bad option\n",
        USAGE);
}

// The options that each choose what the program does; one to a command line.
constexpr std::string_view MODES[] = {"--check", "--solve", "--plot",   "--export",
                                      "--help",  "-h",      "--version"};

bool isMode(std::string_view a) {
    for (std::string_view m : MODES)
        if (a == m) return true;
    return false;
}

// "--A and --B cannot be combined" when the first argument and a later one
// both choose what to do; empty otherwise.
std::string modeClash(int argc, char** argv) {
    if (!isMode(argv[1])) return "";
    for (int k = 2; k < argc; ++k)
        if (isMode(argv[k]))
            return std::string(argv[1]) + " and " + argv[k] + " cannot be combined";
    return "";
}

// How many words at the front are --precision WORD or --set NAME=VALUE pairs.
int leadingPairs(int argc, char** argv) {
    int k = 1;
    while (k + 1 < argc &&
           (std::string_view(argv[k]) == "--precision" || std::string_view(argv[k]) == "--set"))
        k += 2;
    return k - 1;
}

// The words after the command, for a command's own parser.
std::vector<std::string_view> wordsAfter(int argc, char** argv) { return {argv + 2, argv + argc}; }

int dispatch(int argc, char** argv) {
    if (argc == 1) return runInteractive();
    // --precision WORD and --set NAME=VALUE in front of a mode go with it
    // (fluxdesk --precision double --set NI=96 --solve); --precision alone
    // starts the interactive program so.
    if (int lead = leadingPairs(argc, argv);
        lead > 0 || std::string_view(argv[1]) == "--precision") {
        if (lead + 1 < argc &&
            (isMode(argv[lead + 1]) || std::string_view(argv[lead + 1]) == "--study")) {
            std::vector<char*> moved{argv[0]};
            moved.insert(moved.end(), argv + lead + 1, argv + argc);
            moved.insert(moved.end(), argv + 1, argv + lead + 1);
            return dispatch(static_cast<int>(moved.size()), moved.data());
        }
        for (int k = 1; k < lead; k += 2)
            if (std::string_view(argv[k]) == "--set")
                throw OptionError("--set goes with --check, --solve, --plot, --export or --study");
        return runInteractive(parseInteractiveOptions({argv + 1, argv + argc}));
    }
    if (const std::string clash = modeClash(argc, argv); !clash.empty()) {
        std::fprintf(stderr, "fluxdesk: %s\n%s\n", clash.c_str(), USAGE);
        return 2;
    }
    const std::string_view command = argv[1];
    const std::vector<std::string_view> words = wordsAfter(argc, argv);
    if (command == "--plot") return runPlotCommand(words);
    if (command == "--export") return runExportCommand(words);
    if (command == "--solve") {
        SolveRequest r = parseSolveOptions(words);
        return runHeadlessSolve(r);
    }
    if (command == "--study") {
        StudyRequest r = parseStudyOptions(words);
        return r.kind == StudyKind::Refine ? runRefineStudy(r) : runSweepStudy(r);
    }
    if (command == "--check") {
        ProblemSource src = parseCheckOptions(words);
        return runCheck(src, stdout, stderr);
    }
    const bool help = command == "--help" || command == "-h";
    if ((help || command == "--version") && argc == 2) {
        if (help)
            printHelp();
        else
            std::printf("fluxdesk 0.1.0\n");
        return 0;
    }
    const std::string_view bad =
        argc > 2 && (help || command == "--version") ? std::string_view(argv[2]) : command;
    std::fprintf(stderr, "fluxdesk: unknown option %s\n%s\n", std::string(bad).c_str(), USAGE);
    return 2;
}

}  // namespace

int runCommandLine(int argc, char** argv) {
    try {
        return dispatch(argc, argv);
    } catch (const OptionError& e) {
        std::fprintf(stderr, "fluxdesk: %s\n", e.what());
        return 2;
    } catch (const FatalIoError& e) {
        std::fprintf(stderr, "%s\n", e.message().c_str());
        return 1;
    }
}

}  // namespace fd
