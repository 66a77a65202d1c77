#include "app/app_menus.hpp"

#include "app/file_menu.hpp"

namespace fd {

void AppMenus::FILEMENU(SolverState& s) { fd::FILEMENU(w_, s); }

}  // namespace fd
