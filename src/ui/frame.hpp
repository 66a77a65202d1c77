// The screen frame: the background and the bracketed title bars.
#pragma once

#include <string_view>

#include "ui/windows.hpp"

namespace fd {

// Clears the background window and fills it with the shade character 176;
// a second window number other than 0 is cleared as well.
void RESETBKG(Windows& w, int background, int second);
// The title in brackets across the whole top border, black on light grey.
// The title is at most the inner width less 4 characters long. Returns the
// result of TITLE.
int SETITLE(Windows& w, int window, std::string_view title);
// WINTITLE: 0 on success, 1 when the window layer reports a failure.
int TITLE(Windows& w, int window, std::string_view text, int place, int align, int attr);

}  // namespace fd
