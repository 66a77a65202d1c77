// Message boxes and dialogue lines: MESSAGE (centred lines, optional Ok
// button), MESSAGET (one "   > " line in a dialogue window) and PAUSEW.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/windows.hpp"

namespace fd {

inline constexpr std::size_t MESSAGE_WIDTH = 58;  // a line of MSGWIN with a margin

// Clears the window and writes the lines centred as a block on rows 1, 2,
// ... (row 0 stays empty): indent = (W - longest line) / 2 with W the
// window's width less 2. A line longer than the inner width is cut there,
// never wrapped onto the frame.
void showCentred(Windows& w, int window, const WinGeom& g, const std::vector<std::string>& lines);

// The lines centred in the window, a beep, and with wait an Ok button that
// closes the message and puts the screen back; without wait the message
// stays on the screen.
void MESSAGE(Windows& w, const std::vector<std::string>& lines, bool wait, int window);
// The text broken at blanks into lines of at most width characters (a word
// longer than that is broken inside), for a message of one or more lines.
std::vector<std::string> wrapText(std::string_view text, std::size_t width = MESSAGE_WIDTH);
// "   > " and the text right-aligned in 50 characters, as a line of the
// window's output stream; the text ends in window column 53.
void MESSAGET(Windows& w, std::string_view text, int window);
// An empty line, "Press any key to continue...", and a wait for any key.
void PAUSEW(Windows& w, int window);

}  // namespace fd
