#include "app/interactive.hpp"

#include <memory>

#include "app/app_menus.hpp"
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
    TerminalDevice terminal;
    Console console(terminal);
    Windows windows(console);
    AppMenus menus(windows);
    const int status = MAIN(windows, *state, problem, files, menus);
    terminal.close();
    return status;
}

}  // namespace fd
