#include "app/figure_view.hpp"

#include <cstdlib>
#include <string_view>

#include "app/figure_command.hpp"
#include "common/fatal_error.hpp"
#include "graphics/presenters.hpp"
#include "plots/plot_frame.hpp"
#include "plots/zoom_window.hpp"
#include "problem/input.hpp"

namespace fd {

namespace {

// The zoom window out to the faces round its nodes, so the default window
// shows the whole duct; no area when the zoom window is empty.
WorldBox zoomBox(const SolverState& s) {
    const NodeWindow z = zoomWindow(s);
    if (z.empty()) return {};
    const Line& X = s.grid.X;
    const Line& Y = s.grid.Y;
    return {(X(z.IMIN - 1) + X(z.IMIN)) / 2.0, (Y(z.JMIN - 1) + Y(z.JMIN)) / 2.0,
            (X(z.IMAX) + X(z.IMAX + 1)) / 2.0, (Y(z.JMAX) + Y(z.JMAX + 1)) / 2.0};
}

// The stretch of y the axis scaling asks for: the frame's analogy gives the
// classic frame's shape, proportional axes none.
float aspectOf(const SolverState& s, const WorldBox& w) {
    const PlotOptionBlock& o = s.plotopt;
    if (o.PROPAXES || o.ANALOGY == 1.0f || !(w.width() > 0) || !(w.height() > 0)) return 1;
    return static_cast<float>(o.ANALOGY * FRAME_H * w.width() / (FRAME_W * w.height()));
}

std::string titleOrNothing() {
    try {
        return problemTitle(PROBLEM_FILE);
    } catch (const FatalIoError&) {
        return {};  // the title line goes without it
    }
}

}  // namespace

bool figureStyleAsked(const char* value) {
    return value != nullptr && std::string_view(value) == "figure";
}

bool viewShowsFigures(Windows& w) {
    if (!figureStyleAsked(std::getenv("FLUXDESK_PLOT_STYLE"))) return false;
    const GraphicsInfo info = w.console().device().graphicsInfo();
    return presenterOf(info.protocol).units == PictureUnits::Pixels;
}

FigureOptions viewFigureOptions(const SolverState& s, const GraphicsStatus& st,
                                const ProfileStations& p) {
    FigureOptions o;
    if (st.pixelWidth > 0 && st.pixelHeight > 0) {
        const int rows = st.textRows > 1 ? st.textRows : 25;
        const double height = st.pixelHeight - st.pixelHeight / static_cast<double>(rows);
        o.maxPageHeight = static_cast<float>(o.pageWidth * height / st.pixelWidth);
    }
    const WorldBox w = zoomBox(s);
    o.window = w;
    o.aspect = aspectOf(s, w);
    o.contours = s.plotopt.NCONT;
    o.gridLines = s.plotopt.GRIDLINES;
    o.vectorScale = s.plotopt.VECSCALE > 0 ? s.plotopt.VECSCALE : 1;
    o.stations.assign(p.PROFSTATIONS.begin(), p.PROFSTATIONS.begin() + p.NPROF);
    o.title = titleOrNothing();
    o.status = runStatus(s, !s.iter.NEWRUN);
    return o;
}

}  // namespace fd
