// The figure style of fluxdesk --plot: the request's page size, window,
// aspect, levels, vector scale and stations as figure options, the title
// line from PROB.INP and the run, and the figure of each kind; --plot
// residuals from the report file.
#pragma once

#include <string>

#include "app/plot_options.hpp"
#include "graphics/graphics.hpp"
#include "plots/duct_field.hpp"
#include "plots/figure_options.hpp"
#include "solver/state.hpp"

namespace fd {

// The page from --size and --dpi (PNG: pixels at dpi; SVG, PDF: mm) and
// the settings of the request. title and status go into the title line.
FigureOptions figureOptions(const PlotRequest& r, std::string title, std::string status);

// The figure's quantity of a field chooser's variable (VAR_U .. VAR_VIS).
QuantityKind quantityOfVar(int var);

// The PNG resolution the request asks for, or the default.
double figureDpi(const PlotRequest& r);

// What the title line says of the fields shown: "initial fields", or the
// iteration (time step) of the saved run and, when the report's last
// iteration is that one, whether it converged.
std::string runStatus(const SolverState& s, bool continued);

// The first line of the problem file, its title.
std::string problemTitle(const std::string& path);

void drawRequestedFigure(Graphics& g, SolverState& s, const PlotRequest& r, const FigureOptions& o);

// --plot residuals: PROB.INP read for the report's name, the convergence
// limit and the equations solved, the report's residual history drawn.
// False when there is none to draw (one line on standard error).
bool drawResidualRequest(Graphics& g, const PlotRequest& r);
// The same written to the request's file: 0 written, 1 nothing to draw.
int runResidualFigure(const PlotRequest& r);

}  // namespace fd
