// The contour and streamline plots of the View menu with the questions they
// ask first in INPUTWIN: grid lines and the number of contours. The answers
// stay in the plot settings for the next plot.
#pragma once

#include <string_view>

#include "graphics/graphics.hpp"
#include "plots/node_window.hpp"
#include "plots/plot_field.hpp"
#include "solver/state.hpp"
#include "ui/windows.hpp"

namespace fd {

inline constexpr std::string_view CONTOUR_GRID_PROMPT = "Draw Grid lines ? ";
inline constexpr std::string_view CONTOUR_COUNT_PROMPT = "Number of contours required : ";

// Asks for grid lines and the number of contours; the answers stay in the
// settings.
void askContourQuestions(Windows& w, SolverState& s);

// Asks for grid lines and the number of contours, then draws the contours
// of the field over the window.
void PLOTCNTUR(Windows& w, Graphics& g, SolverState& s, const NodeWindow& window,
               const PlotField& f);

// " Streamlines plot ": clears INPUTWIN, integrates the stream function,
// asks the same questions and draws the streamline plot of the zoom window.
void plotStreamlines(Windows& w, Graphics& g, SolverState& s);

}  // namespace fd
