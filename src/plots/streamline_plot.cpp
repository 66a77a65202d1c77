#include "plots/streamline_plot.hpp"

#include <string_view>

#include "plots/contour_plot.hpp"
#include "plots/stream_function.hpp"
#include "plots/zoom_window.hpp"
#include "ui/window_table.hpp"

namespace fd {

constexpr std::string_view TITLE = "STREAMLINE";

void plotStreamlines(Windows& w, Graphics& g, SolverState& s) {
    w.CLRWIN(INPUTWIN);
    streamFunction(s);
    const ZoomWindow z = contourRange(s);
    PLOTCNTUR(w, g, s, z.IMIN, z.JMIN, z.IMAX, z.JMAX, s.grid.XFACE, s.grid.YFACE, s.fld.STRFN,
              TITLE);
}

void drawStreamlines(Graphics& g, SolverState& s) {
    streamFunction(s);
    const ZoomWindow z = contourRange(s);
    drawContours(g, s, z.IMIN, z.JMIN, z.IMAX, z.JMAX, s.grid.XFACE, s.grid.YFACE, s.fld.STRFN,
                 TITLE);
}

}  // namespace fd
