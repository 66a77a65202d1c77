#include "app/select_var.hpp"

#include "ui/window_table.hpp"

namespace fd {

int SELECTVAR(Windows& w) {
    Console& con = w.console();
    const ScreenCopy saved = con.SAVESCR();
    const int choice = MENU(w, "Select", SELECT_VAR_MENU, false, SUBMENUWIN);
    con.RESTSCR(saved);
    return choice;
}

}  // namespace fd
