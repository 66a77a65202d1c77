#include "app/view_menu.hpp"

#include "app/select_var.hpp"
#include "app/view_settings.hpp"
#include "plots/contour_plot.hpp"
#include "plots/profile_plot.hpp"
#include "plots/streamline_plot.hpp"
#include "plots/vector_plot.hpp"
#include "plots/zoom_window.hpp"
#include "ui/frame.hpp"
#include "ui/message.hpp"
#include "ui/window_table.hpp"

namespace fd {

namespace {

// A field of the chooser with its node positions and its plot title.
struct ChosenField {
    const Field* F = nullptr;
    const Line* XC = nullptr;
    const Line* YC = nullptr;
    std::string title;
};

ChosenField chosenField(const SolverState& s, int choice) {
    const GridBlock& g = s.grid;
    const FieldBlock& f = s.fld;
    const ReportBlock& r = s.report;
    switch (choice) {
        case VAR_U: return {&f.U, &g.XFACE, &g.Y, r.TITLEU.str()};
        case VAR_V: return {&f.V, &g.X, &g.YFACE, r.TITLEV.str()};
        case VAR_P: return {&f.P, &g.X, &g.Y, r.TITLEP.str()};
        case VAR_T: return {&f.T, &g.X, &g.Y, r.TITLET.str()};
        case VAR_DEN: return {&s.prop.DEN, &g.X, &g.Y, "DENSITY"};
        case VAR_VIS: return {&s.prop.VIS, &g.X, &g.Y, "VISCOSITY"};
        default: return {};
    }
}

// The contours of a field over the zoom window.
void plotContours(Windows& w, Graphics& g, SolverState& s, const Line& XC, const Line& YC,
                  const Field& F, std::string_view title) {
    const ZoomWindow z = contourRange(s);
    PLOTCNTUR(w, g, s, z.IMIN, z.JMIN, z.IMAX, z.JMAX, XC, YC, F, title);
}

void contoursLoop(Windows& w, Graphics& g, SolverState& s) {
    for (;;) {
        RESETBKG(w, BACKWIN, INPUTWIN);
        MESSAGET(w, "Contour's Plotting ... ", INPUTWIN);
        w.out(INPUTWIN).empty();
        const int choice = SELECTVAR(w);
        if (choice == VAR_EXIT) return;
        const ChosenField c = chosenField(s, choice);
        if (c.F != nullptr) plotContours(w, g, s, *c.XC, *c.YC, *c.F, c.title);
    }
}

void profilesLoop(Windows& w, Graphics& g, SolverState& s, const ProfileStations& p) {
    for (;;) {
        RESETBKG(w, BACKWIN, 0);
        const int choice = SELECTVAR(w);
        if (choice == VAR_EXIT) return;
        const ChosenField c = chosenField(s, choice);
        if (c.F != nullptr) PROFIL(g, s, *c.F, p.PROFSTATIONS.data(), p.NPROF, c.title);
    }
}

}  // namespace

void VIEWMENU(Windows& w, Graphics& g, SolverState& s) {
    Console& con = w.console();
    ProfileStations stations = defaultStations(s);
    const ScreenCopy saved = con.SAVESCR();
    for (;;) {
        con.RESTSCR(saved);
        switch (MENU(w, "View Menu", VIEW_MENU, true, SUBMENUWIN)) {
            case VIEW_VECTORS: PLOTVECTR(g, s); break;
            case VIEW_STREAMLINES: plotStreamlines(w, g, s); break;
            case VIEW_CONTOURS: contoursLoop(w, g, s); break;
            case VIEW_PROFILES: profilesLoop(w, g, s, stations); break;
            case VIEW_REPORT: viewReport(w, s); break;
            case VIEW_WINDOW: plotWindow(w, s); break;
            case VIEW_AXES: axisScaling(w, s); break;
            case VIEW_VECSCALE: vectorScale(w, s); break;
            case VIEW_STATIONS: profileLocations(w, s, stations); break;
            case VIEW_RETURN: return;
            default: break;
        }
    }
}

}  // namespace fd
