#include "app/calc_window.hpp"

#include <string>

#include "ui/window_table.hpp"

namespace fd {

void CalcWindowProgress::clear() { w_.CLRWIN(CALCWIN); }

void CalcWindowProgress::line(std::string_view text) {
    // A progress text starts in the window's first column; the blank in
    // front is the line-control character of the window's output stream.
    std::string formatted(1, ' ');
    formatted += text;
    w_.out(CALCWIN).line(formatted);
}

bool CalcWindowProgress::stopRequested() { return w_.console().pollEsc(); }

}  // namespace fd
