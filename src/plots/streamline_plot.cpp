#include "plots/streamline_plot.hpp"

#include <string_view>

#include "plots/contour_plot.hpp"
#include "plots/stream_function.hpp"
#include "plots/zoom_window.hpp"
#include "ui/window_table.hpp"

namespace fd {

namespace {

constexpr std::string_view TITLE = "STREAMLINE";

// The node range handed to the contour plot; an empty zoom window goes as a
// reversed range, which the contour plot shows as the empty-window frame.
ZoomWindow contourRange(const SolverState& s) {
    ZoomWindow z = zoomWindow(s);
    if (z.empty) z.IMAX = z.IMIN - 1;
    return z;
}

}  // namespace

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
