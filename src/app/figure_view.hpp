// The View menu's plots in the figure style: with FLUXDESK_PLOT_STYLE=figure
// a terminal that shows pixel pictures (sixel, kitty) gets the figures of
// fluxdesk --plot instead of the pen-plotter plots; braille cells keep the
// classic look. The figure takes the View menu's settings: the zoom window
// (out to the faces round its nodes), the axis scaling, the vector scale,
// the grid lines, the number of contours and the profile stations, and a
// page no higher than the terminal's shape allows (the picture centres it).
#pragma once

#include "app/view_settings.hpp"
#include "graphics/graphics.hpp"
#include "plots/figure_options.hpp"
#include "solver/state.hpp"
#include "ui/windows.hpp"

namespace fd {

// FLUXDESK_PLOT_STYLE's value asks for figures ("figure").
bool figureStyleAsked(const char* value);

// Figures asked for and the terminal shows pixel pictures.
bool viewShowsFigures(Windows& w);

// The figure options of the View menu's settings for a screen of st.
FigureOptions viewFigureOptions(const SolverState& s, const GraphicsStatus& st,
                                const ProfileStations& p);

}  // namespace fd
