// The sub-menus of the interactive program: the File and Problem menus; the
// View menu returns at once.
#pragma once

#include "app/main_program.hpp"

namespace fd {

class AppMenus : public SubMenus {
public:
    explicit AppMenus(Windows& w) : w_(w) {}
    void FILEMENU(SolverState& s) override;
    void PROBMENU(SolverState& s) override;

private:
    Windows& w_;
};

}  // namespace fd
