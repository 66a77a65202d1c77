#include "app/plot_dialogues.hpp"

#include "plots/contour_plot.hpp"
#include "plots/stream_function.hpp"
#include "plots/streamline_plot.hpp"
#include "plots/zoom_window.hpp"
#include "ui/prompts.hpp"
#include "ui/window_table.hpp"

namespace fd {

void askContourQuestions(Windows& w, SolverState& s) {
    w.out(INPUTWIN).empty();
    LDEFLT(w, s.plotopt.GRIDLINES, CONTOUR_GRID_PROMPT, INPUTWIN);
    IDEFLT(w, s.plotopt.NCONT, NCONT_LOWEST, NCONT_HIGHEST, CONTOUR_COUNT_PROMPT, INPUTWIN);
}

void PLOTCNTUR(Windows& w, Graphics& g, SolverState& s, const NodeWindow& window,
               const PlotField& f) {
    askContourQuestions(w, s);
    drawContours(g, s, window, f, contourOptions(s));
}

void plotStreamlines(Windows& w, Graphics& g, SolverState& s) {
    w.CLRWIN(INPUTWIN);
    streamFunction(s);
    askContourQuestions(w, s);
    drawStreamlines(g, s, zoomWindow(s), contourOptions(s));
}

}  // namespace fd
