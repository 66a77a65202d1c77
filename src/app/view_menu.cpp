#include "app/view_menu.hpp"

#include "app/figure_command.hpp"
#include "app/figure_view.hpp"
#include "app/plot_dialogues.hpp"
#include "app/plot_fields.hpp"
#include "app/select_var.hpp"
#include "app/sub_menu.hpp"
#include "app/view_settings.hpp"
#include "plots/contour_figure.hpp"
#include "plots/profile_figure.hpp"
#include "plots/profile_plot.hpp"
#include "plots/stream_function.hpp"
#include "plots/streamline_figure.hpp"
#include "plots/vector_figure.hpp"
#include "plots/vector_plot.hpp"
#include "plots/zoom_window.hpp"
#include "ui/frame.hpp"
#include "ui/message.hpp"
#include "ui/window_table.hpp"

namespace fd {

namespace {

FigureOptions figureOptions(Graphics& g, const SolverState& s, const ProfileStations& p) {
    return viewFigureOptions(s, g.GRSTATUS(), p);
}

void contoursLoop(Windows& w, Graphics& g, SolverState& s, const ProfileStations& p) {
    for (;;) {
        RESETBKG(w, BACKWIN, INPUTWIN);
        MESSAGET(w, "Contour's Plotting ... ", INPUTWIN);
        w.out(INPUTWIN).empty();
        const int choice = SELECTVAR(w);
        if (choice < VAR_U || choice > VAR_VIS) return;  // Exit
        if (!viewShowsFigures(w)) {
            PLOTCNTUR(w, g, s, zoomWindow(s), plotField(s, choice));
            continue;
        }
        askContourQuestions(w, s);
        drawContourFigure(g, s, quantityOfVar(choice), figureOptions(g, s, p));
    }
}

void profilesLoop(Windows& w, Graphics& g, SolverState& s, const ProfileStations& p) {
    for (;;) {
        RESETBKG(w, BACKWIN, 0);
        const int choice = SELECTVAR(w);
        if (choice < VAR_U || choice > VAR_VIS) return;  // Exit
        if (viewShowsFigures(w))
            drawProfileFigure(g, s, quantityOfVar(choice), figureOptions(g, s, p));
        else
            PROFIL(g, s, nodeVariable(choice), p.PROFSTATIONS.data(), p.NPROF);
    }
}

void vectors(Windows& w, Graphics& g, SolverState& s, const ProfileStations& p) {
    if (viewShowsFigures(w))
        drawVectorFigure(g, s, figureOptions(g, s, p));
    else
        PLOTVECTR(g, s);
}

void streamlines(Windows& w, Graphics& g, SolverState& s, const ProfileStations& p) {
    if (!viewShowsFigures(w)) return plotStreamlines(w, g, s);
    w.CLRWIN(INPUTWIN);
    streamFunction(s);
    askContourQuestions(w, s);
    drawStreamlineFigure(g, s, figureOptions(g, s, p));
}

}  // namespace

void VIEWMENU(Windows& w, Graphics& g, SolverState& s) {
    ProfileStations stations = defaultStations(s);
    runSubMenu(w, "View Menu", VIEW_MENU, VIEW_RETURN, [&](int choice) {
        switch (choice) {
        case VIEW_VECTORS: vectors(w, g, s, stations); break;
        case VIEW_STREAMLINES: streamlines(w, g, s, stations); break;
        case VIEW_CONTOURS: contoursLoop(w, g, s, stations); break;
        case VIEW_PROFILES: profilesLoop(w, g, s, stations); break;
        case VIEW_REPORT: viewReport(w, s); break;
        case VIEW_WINDOW: plotWindow(w, s); break;
        case VIEW_AXES: axisScaling(w, s); break;
        case VIEW_VECSCALE: vectorScale(w, s); break;
        case VIEW_STATIONS: profileLocations(w, s, stations); break;
        default: break;
        }
    });
}

}  // namespace fd
