#include "app/app_menus.hpp"

#include "app/file_menu.hpp"
#include "app/prob_menu.hpp"
#include "app/view_menu.hpp"

namespace fd {

void AppMenus::FILEMENU(SolverState& s) { fd::FILEMENU(w_, s); }
void AppMenus::PROBMENU(SolverState& s) { fd::PROBMENU(w_, g_, s); }
void AppMenus::VIEWMENU(SolverState& s) { fd::VIEWMENU(w_, g_, s); }

}  // namespace fd
