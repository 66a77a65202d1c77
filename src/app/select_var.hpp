// SELECTVAR: the field chooser of the View and File menus, a menu of the six
// node fields and Exit.
#pragma once

#include <array>

#include "ui/menu.hpp"

namespace fd {

inline constexpr int VAR_U = 1;
inline constexpr int VAR_V = 2;
inline constexpr int VAR_P = 3;
inline constexpr int VAR_T = 4;
inline constexpr int VAR_DEN = 5;
inline constexpr int VAR_VIS = 6;
inline constexpr int VAR_EXIT = 999;

inline constexpr std::array<MenuEntry, 7> SELECT_VAR_MENU{{
    {.text = " U - Velocity        ", .help = " ", .code = VAR_U},
    {.text = " V - Velocity        ", .help = " ", .code = VAR_V},
    {.text = " Pressure            ", .help = " ", .code = VAR_P},
    {.text = " Temperature         ", .help = " ", .code = VAR_T},
    {.text = " Density             ", .help = " ", .code = VAR_DEN},
    {.text = " Viscosity           ", .help = " ", .code = VAR_VIS},
    {.text = " Exit                ", .help = " ", .code = VAR_EXIT},
}};

// The chosen code; the screen is put back as it was.
int SELECTVAR(Windows& w);

}  // namespace fd
