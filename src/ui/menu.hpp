// MENU: a framed vertical menu of items on the light bar, sized to its items
// from the window's top-left corner, with the description of the highlighted
// item on a help line.
#pragma once

#include <span>
#include <string_view>

#include "ui/windows.hpp"

namespace fd {

struct MenuEntry {
    std::string_view text;  // trailing blanks carry no meaning
    std::string_view help;  // description; its length is the cells it covers
    int code;
};

// Runs the menu and returns the code of the chosen entry (0 for an empty
// list, which no caller passes). helpLow puts the description on screen
// row 22 from column 3, else on the menu's last inner row. The window keeps
// the menu's size; the screen is not restored.
int MENU(Windows& w, std::string_view title, std::span<const MenuEntry> entries, bool helpLow,
         int window);

}  // namespace fd
