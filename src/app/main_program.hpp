// The interactive program: start-up (windows, about screen, problem file,
// grid check), the main menu loop and the ways out. Returns the exit status
// when the program ends; the caller then closes the console device.
#pragma once

#include "solver/hooks.hpp"
#include "solver/state.hpp"
#include "ui/windows.hpp"

namespace fd {

struct ScreenCopy;

// The sub-menus of the main menu, supplied by the caller so that a menu
// not yet there returns at once.
struct SubMenus {
    virtual ~SubMenus() = default;
    virtual void FILEMENU(SolverState&) {}
    virtual void PROBMENU(SolverState&) {}
    virtual void VIEWMENU(SolverState&) {}
};

int MAIN(Windows& w, SolverState& s, ProblemHooks& problem, FieldFiles& files, SubMenus& menus);

// The about screen; first adds the ESC hint of the start-up splash. True
// when the user pressed ESC at start-up: the program is to end.
bool ABOUT(Windows& w, bool first, const ScreenCopy& start);
// True when NI and NJ are within the grid limit; otherwise the message, and
// after it the user's screen is back and the program is to end.
bool TESTGRD(Windows& w, const SolverState& s, const ScreenCopy& start);

}  // namespace fd
