#include "ui/window_table.hpp"

#include "ui/frame.hpp"

namespace fd {

void WININIT(Windows& w) {
    for (const WindowDef& d : WINDOW_TABLE) {
        w.DEFWIN(d.number, d.top, d.left, d.bottom, d.right, d.flags, WINDOW_ATTR);
        if (!d.title.empty()) SETITLE(w, d.number, d.title);
    }
}

}  // namespace fd
