// The View menu through the virtual console on the 12 x 12 case: its items,
// each plot reached from it (drawn on a screen that records what it was
// asked to show), and the text screen back after every plot.
#include "app/view_menu.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/figure_view.hpp"
#include "app/prob_menu.hpp"
#include "app/start_up.hpp"
#include "plots/figure_draw.hpp"
#include "plots/finite_values.hpp"
#include "plots/zoom_window.hpp"
#include "problem/input.hpp"
#include "problem/step_problem.hpp"
#include "solver/run_transitions.hpp"
#include "support/problem_copy.hpp"
#include "support/ui_fixture.hpp"

namespace fd::test {
namespace {

namespace fs = std::filesystem;

// Keeps the title (text row 2 from column 2 or 3) of every picture that
// waited for a key.
// Keeps the title (text row 2 from column 2 or 3) of every picture that
// waited for a key, and for a figure its subtitle (the second text run of
// the title lines).
struct TitleScreen : NoPlotScreen {
    std::vector<std::string> titles;
    void waitKey(const DisplayList& l) override {
        for (const PlotCellText& t : l.texts)
            if (t.row == 2 && t.col <= 3) titles.push_back(t.text);
        if (!l.figure) return;
        for (const PlotTextRun& r : l.runs)
            if (r.size == LABEL_TEXT && r.base == TextBase::Top && r.colour == DARK_GREY)
                titles.push_back("figure: " + r.text);
    }
};

class ViewMenu : public UiTest {
protected:
    ViewMenu() {
        copyProblem(fs::path(FD_TEST_DATA) / "problem/small12");
        INPUT(s);
        startNewProblem(s);
        StepProblem problem;
        reinitialiseIfNeeded(s, problem);
    }
    void run() {
        VIEWMENU(win, g, s);
        EXPECT_EQ(dev.keysLeft(), 0u);
    }

    ScratchDir here;
    SolverState s;
    TitleScreen plots;
    Graphics g{plots};
};

TEST_F(ViewMenu, ShowsItsTenItemsAndTheirDescriptions) {
    dev.text("m");
    run();
    const Screen& menu = dev.shots.at(0);
    EXPECT_NE(textOf(menu, 9, 52, 75).find("View Menu"), std::string::npos);
    EXPECT_EQ(textOf(menu, 11, 53, 66), " Vectors plot ");
    EXPECT_EQ(textOf(menu, 15, 53, 70), " View report file ");
    EXPECT_EQ(textOf(menu, 20, 53, 63), " Main Menu ");
    EXPECT_EQ(textOf(menu, 22, 3, 29), "View velocity vector field ");
    dev.ext(keycode::DOWN).ext(keycode::DOWN).ext(keycode::DOWN).ext(keycode::DOWN);
    dev.text("m");
    run();
    EXPECT_EQ(textOf(dev.shots.back(), 22, 3, 38), "View report file created by FLUXDESK");
}

TEST_F(ViewMenu, EveryPlotIsReachedAndTheMenuComesBackAsItWas) {
    dev.text("v");                                                    // vectors
    dev.text("s").key(keycode::ENTER).key(keycode::ENTER);            // streamlines: two questions
    dev.text("c").text("t").key(keycode::ENTER).key(keycode::ENTER);  // contours of T
    dev.text("e");
    dev.text("p").text("u").text("e");  // profiles of U
    dev.text("m");
    run();
    ASSERT_EQ(plots.titles.size(), 4u);
    EXPECT_EQ(plots.titles[0], "VELOCITY VECTORS");
    EXPECT_EQ(plots.titles[1], "STREAMLINE CONTOURS");
    EXPECT_EQ(plots.titles[2], s.report.TITLET.str() + " CONTOURS");
    EXPECT_EQ(plots.titles[3], s.report.TITLEU.str() + " PROFILES");
    // The last menu showed exactly the first one's screen.
    const Screen& first = dev.shots.front();
    const Screen& last = dev.shots.back();
    for (int r = 0; r < SCREEN_ROWS; ++r)
        EXPECT_EQ(textOf(first, r, 0, 79), textOf(last, r, 0, 79));
}

TEST_F(ViewMenu, AWindowSetOnALargerGridIsClippedForThePlots) {
    s.plotwin.IMAX = 40;
    s.plotwin.JMAX = 40;
    s.plotwin.XTR = s.plotwin.YTR = 1.0e6f;
    dev.text("v").text("m");
    run();
    ASSERT_EQ(plots.titles.size(), 1u);
    for (const PlotSegment& seg : g.list().segments) {
        EXPECT_LE(seg.x0, SURFACE_WIDTH);
        EXPECT_LE(seg.y0, SURFACE_HEIGHT);
    }
}

// Plot Window over the whole 12 x 12 grid, then Reset Problem to NI = 10:
// the vector plot reads no column beyond the new grid (they hold NaN here,
// which the plot would note).
TEST_F(ViewMenu, AWindowSetBeforeAResetToASmallerGridIsClipped) {
    for (int k = 0; k < 5; ++k) dev.ext(keycode::DOWN);
    dev.key(keycode::ENTER);
    for (const char* v : {"0", "0", "1e9", "1e9"}) dev.text(v).key(keycode::ENTER);
    dev.text("m");
    run();
    EXPECT_EQ(s.plotwin.IMAX, 11);

    copyProblem(fs::path(FD_TEST_DATA) / "problem/small12", {{27, "10"}});
    dev.text("r").text("m");
    PROBMENU(win, g, s);
    ASSERT_EQ(s.grid.NI, 10);
    for (int j = 1; j <= s.grid.NJ; ++j)
        for (int i = 11; i <= 12; ++i) s.fld.U(i, j) = s.fld.V(i, j) = std::nanf("");

    dev.text("v").text("m");
    run();
    ASSERT_EQ(plots.titles.size(), 1u);
    for (const PlotCellText& t : g.list().texts) EXPECT_NE(t.text, NONFINITE_NOTE);
    EXPECT_EQ(zoomWindow(s).IMAX, 9);
}

TEST_F(ViewMenu, ViewSummaryInTheProblemMenuDrawsTheSketch) {
    dev.text("v").text("m");
    PROBMENU(win, g, s);
    EXPECT_EQ(dev.keysLeft(), 0u);
    ASSERT_EQ(plots.titles.size(), 1u);
    EXPECT_EQ(plots.titles[0], "CASE: Flow against a backward facing step with buoyancy forces.");
}

// FLUXDESK_PLOT_STYLE=figure: the figures on a sixel or kitty terminal,
// the classic plots on braille cells; the View menu's settings reach them.
class FigureStyle : public ViewMenu {
protected:
    FigureStyle() { setenv("FLUXDESK_PLOT_STYLE", "figure", 1); }
    ~FigureStyle() override { unsetenv("FLUXDESK_PLOT_STYLE"); }
    void on(GraphicsProtocol p) {
        GraphicsInfo info;
        info.protocol = p;
        dev.setGraphicsInfo(info);
    }
    void everyPlot() {
        dev.text("v");
        dev.text("s").key(keycode::ENTER).key(keycode::ENTER);
        dev.text("c").text("t").key(keycode::ENTER).key(keycode::ENTER).text("e");
        dev.text("p").text("u").text("e");
        dev.text("m");
        run();
    }
};

TEST_F(FigureStyle, PixelTerminalsShowTheFigures) {
    for (GraphicsProtocol p : {GraphicsProtocol::Sixel, GraphicsProtocol::Kitty}) {
        plots.titles.clear();
        on(p);
        everyPlot();
        ASSERT_EQ(plots.titles.size(), 4u);
        EXPECT_EQ(plots.titles[0].rfind("figure: Speed |u| [m/s], initial fields", 0), 0u)
            << plots.titles[0];
        EXPECT_EQ(plots.titles[1].rfind("figure: Stream function", 0), 0u) << plots.titles[1];
        EXPECT_EQ(plots.titles[2].rfind("figure: Temperature T [K]", 0), 0u) << plots.titles[2];
        EXPECT_EQ(plots.titles[3].rfind("figure: Axial velocity U [m/s] profiles", 0), 0u)
            << plots.titles[3];
        EXPECT_TRUE(g.list().figure);
        // The page fits the terminal's shape.
        const GraphicsStatus st = g.GRSTATUS();
        EXPECT_LE(g.list().pageHeight / g.list().pageWidth,
                  (st.pixelHeight - st.pixelHeight / 25.0) / st.pixelWidth + 1e-3);
    }
}

TEST_F(FigureStyle, BrailleKeepsTheClassicPlots) {
    on(GraphicsProtocol::Braille);
    everyPlot();
    ASSERT_EQ(plots.titles.size(), 4u);
    EXPECT_EQ(plots.titles[0], "VELOCITY VECTORS");
    EXPECT_FALSE(g.list().figure);
}

TEST_F(FigureStyle, TheZoomWindowAndTheAxisScalingReachTheFigure) {
    on(GraphicsProtocol::Sixel);
    s.plotwin.IMIN = 2;
    s.plotwin.IMAX = 5;  // x from the inlet face to the face after node 5
    s.plotopt.PROPAXES = true;
    const ProfileStations p = defaultStations(s);
    const FigureOptions o = viewFigureOptions(s, g.GRSTATUS(), p);
    ASSERT_TRUE(o.window);
    EXPECT_FLOAT_EQ(static_cast<float>(o.window->x0), (s.grid.X(1) + s.grid.X(2)) / 2);
    EXPECT_FLOAT_EQ(static_cast<float>(o.window->x1), (s.grid.X(5) + s.grid.X(6)) / 2);
    EXPECT_EQ(o.aspect, 1.0f);
    s.plotopt.PROPAXES = false;
    s.plotopt.ANALOGY = 0.5f;  // the classic frame 8 x 2.5
    const FigureOptions stretched = viewFigureOptions(s, g.GRSTATUS(), p);
    const WorldBox& w = *stretched.window;
    EXPECT_NEAR(stretched.aspect * w.height() / w.width(), 2.5 / 8, 1e-5);
    EXPECT_EQ(stretched.stations.size(), 5u);
}

}  // namespace
}  // namespace fd::test
