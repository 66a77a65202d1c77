#include "app/interactive.hpp"

#include <memory>

#include "app/main_program.hpp"
#include "fields/field_files.hpp"
#include "platform/terminal_device.hpp"
#include "problem/step_problem.hpp"
#include "ui/console.hpp"
#include "ui/windows.hpp"

namespace fd {

int runInteractive() {
    auto state = std::make_unique<SolverState>();
    StepProblem problem;
    DiskFieldFiles files;
    SubMenus menus;  // File, Problem and View menus: not built yet, return at once
    TerminalDevice terminal;
    Console console(terminal);
    Windows windows(console);
    const int status = MAIN(windows, *state, problem, files, menus);
    terminal.close();
    return status;
}

}  // namespace fd
