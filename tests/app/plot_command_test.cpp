// fluxdesk --plot run as a program on the example after a solve: every kind
// writes a PNG, SVG and PDF picture that decodes or renders; bad options
// exit with status 2 and write nothing. Also the request applied in-process:
// the streamlines of the example show its flow, no picture asks for a key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/figure_command.hpp"
#include "app/headless.hpp"
#include "app/plot_command.hpp"
#include "app/select_var.hpp"
#include "plots/figure_draw.hpp"
#include "plots/stream_function.hpp"
#include "plots/streamline_features.hpp"
#include "problem/reattachment.hpp"
#include "problem/step_problem.hpp"
#include "support/command_output.hpp"
#include "support/contour_case.hpp"
#include "support/image_read.hpp"
#include "support/problem_copy.hpp"
#include "support/program_float_mode.hpp"
#include "support/scratch_dir.hpp"

namespace fd {
namespace {

namespace fs = std::filesystem;
using test::commandOutput;
using test::copyProblem;
using test::runFluxdesk;
using test::ScratchDir;

const char* const KINDS[] = {"vectors",    "streamlines", "contours=U", "contours=T",
                             "profiles=U", "profiles=V",  "sketch"};

// Distinct colours of an image, at most a few counted.
std::size_t colourCount(cairo_surface_t* image) {
    std::set<std::uint32_t> colours;
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    for (int y = 0; y < h && colours.size() < 4; y += 3)
        for (int x = 0; x < w && colours.size() < 4; x += 3)
            colours.insert(test::pixel(image, x, y));
    return colours.size();
}

void solveExample() {
    copyProblem(FD_EXAMPLES "/step");
    ASSERT_EQ(runFluxdesk({"--solve"}).status, 0);
}

TEST(PlotCommand, EveryClassicKindWritesAPngOfTheScreenSize) {
    ScratchDir dir;
    solveExample();
    for (const char* kind : KINDS) {
        const test::RunResult r =
            runFluxdesk({"--plot", kind, "--continue", "--style", "classic", "-o", "plot.png"});
        ASSERT_EQ(r.status, 0) << kind << ": " << r.err;
        EXPECT_EQ(r.err, "") << kind;
        EXPECT_EQ(r.out, "") << kind;
        const CairoSurface image = test::readPngFile("plot.png");
        ASSERT_TRUE(test::imageOk(image.get())) << kind;
        EXPECT_EQ(cairo_image_surface_get_width(image.get()), 1100) << kind;
        EXPECT_EQ(cairo_image_surface_get_height(image.get()), 850) << kind;
        EXPECT_GT(colourCount(image.get()), 1u) << kind;
        fs::remove("plot.png");
    }
}

// The example and the iso-thermal Re 200 case, which solves no energy
// equation.
struct Example {
    const char* folder;
    std::size_t equations;
};
const Example EXAMPLES[] = {{FD_EXAMPLES "/step", 4}, {FD_EXAMPLES "/re200", 3}};

// A picture file as an image: a PNG decoded, an SVG rendered by
// rsvg-convert, a PDF by pdftoppm.
CairoSurface rendered(const std::string& file) {
    if (file.ends_with(".svg")) {
        EXPECT_EQ(std::system(("rsvg-convert -o rendered.png " + file).c_str()), 0) << file;
    } else if (file.ends_with(".pdf")) {
        EXPECT_EQ(std::system(("pdftoppm -png -r 20 -singlefile " + file + " rendered").c_str()), 0)
            << file;
    } else {
        return test::readPngFile(file);
    }
    CairoSurface image = test::readPngFile("rendered.png");
    fs::remove("rendered.png");
    return image;
}

// After a solve of each example: every kind of figure as PNG, SVG and PDF,
// and every classic picture of the example as SVG and PDF, decodes or
// renders to more than one colour; a field the run does not solve says so.
TEST(PlotCommand, EveryKindOfBothExamplesRendersInEveryFormat) {
    for (const Example& e : EXAMPLES) {
        ScratchDir dir;
        copyProblem(e.folder);
        ASSERT_EQ(runFluxdesk({"--solve"}).status, 0) << e.folder;
        for (const char* style : {"classic", "figure"}) {
            const bool figure = std::string_view(style) == "figure";
            if (!figure && e.equations != 4) continue;
            std::vector<std::string> kinds(std::begin(KINDS), std::end(KINDS));
            if (figure) kinds.push_back("residuals");
            for (const std::string& kind : kinds)
                for (const char* file : {"plot.png", "plot.svg", "plot.pdf"}) {
                    if (!figure && std::string_view(file) == "plot.png") continue;  // above
                    SCOPED_TRACE(testing::Message()
                                 << e.folder << " " << style << " " << kind << " " << file);
                    std::vector<std::string> args = {"--plot", kind, "--style", style, "-o", file};
                    if (kind != "residuals") args.push_back("--continue");
                    const test::RunResult r = runFluxdesk(args);
                    ASSERT_EQ(r.status, 0) << r.err;
                    if (figure && kind.ends_with("=T") && std::string_view(file) == "plot.pdf") {
                        // The iso-thermal case's T is its first guess, and says so.
                        const std::string text = commandOutput("pdftotext plot.pdf -");
                        EXPECT_EQ(text.find("not solved") != std::string::npos, e.equations == 3)
                            << text;
                    }
                    const CairoSurface image = rendered(file);
                    ASSERT_TRUE(test::imageOk(image.get()));
                    EXPECT_GT(colourCount(image.get()), 1u);
                    fs::remove(file);
                }
        }
    }
}

// Figures are the default: 1600 pixels wide at the resolution in the
// file, PDF text a reader can search, SVG <text>, the title line saying
// what is shown.
TEST(PlotCommand, FiguresCarryRealTextAndTheirResolution) {
    ScratchDir dir;
    solveExample();
    for (const char* kind : KINDS) {
        ASSERT_EQ(runFluxdesk({"--plot", kind, "--continue", "-o", "f.png"}).status, 0) << kind;
        const CairoSurface image = test::readPngFile("f.png");
        ASSERT_TRUE(test::imageOk(image.get())) << kind;
        EXPECT_EQ(cairo_image_surface_get_width(image.get()), 1600) << kind;
        EXPECT_NE(test::readFile("f.png").find(std::string("pHYs\0\0\x27\x10\0\0\x27\x10\1", 13)),
                  std::string::npos)
            << kind;  // 10000 pixels a metre: 254 dpi
        ASSERT_EQ(runFluxdesk({"--plot", kind, "--continue", "-o", "f.pdf"}).status, 0) << kind;
        const std::string text = commandOutput("pdftotext f.pdf -");
        EXPECT_NE(text.find("THERMAL BACKWARD STEP PROBLEM"), std::string::npos) << kind << text;
        EXPECT_NE(text.find("y [mm]"), std::string::npos) << kind << text;
        ASSERT_EQ(runFluxdesk({"--plot", kind, "--continue", "-o", "f.svg"}).status, 0) << kind;
        EXPECT_NE(test::readFile("f.svg").find(">y [mm]</text>"), std::string::npos) << kind;
    }
    const std::string contours = commandOutput("pdftotext f.pdf -");
    ASSERT_EQ(runFluxdesk({"--plot", "contours=T", "--continue", "-o", "t.pdf"}).status, 0);
    const std::string t = commandOutput("pdftotext t.pdf -");
    EXPECT_NE(t.find("x [mm]"), std::string::npos) << t;
    EXPECT_NE(t.find("T [K]"), std::string::npos) << t;
    EXPECT_NE(t.find("iteration"), std::string::npos) << t;
    EXPECT_NE(t.find("converged"), std::string::npos) << t;
    ASSERT_EQ(runFluxdesk({"--plot", "vectors", "--continue", "--size", "800x600", "--dpi", "100",
                           "-o", "small.png"})
                  .status,
              0);
    const CairoSurface small = test::readPngFile("small.png");
    EXPECT_EQ(cairo_image_surface_get_width(small.get()), 800);
    EXPECT_EQ(cairo_image_surface_get_height(small.get()), 600);
}

// The residual figure after a solve of each example: the words of its
// legend in the PDF, and in the panel of residuals one line per solved
// equation, each running to the last iteration and ending below the dashed
// SORMAX line, as a converged run does.
TEST(PlotCommand, ResidualsAfterASolveDrawOneLinePerSolvedEquationEndingBelowSormax) {
    {
        ScratchDir dir;
        EXPECT_EQ(runFluxdesk({"--plot", "residuals", "-o", "r.png"}).status, 1);  // no PROB.INP
        copyProblem(FD_EXAMPLES "/step");
        const test::RunResult r = runFluxdesk({"--plot", "residuals", "-o", "r.png"});
        EXPECT_EQ(r.status, 1);  // no report yet
        EXPECT_FALSE(fs::exists("r.png"));
    }
    for (const Example& e : EXAMPLES) {
        SCOPED_TRACE(e.folder);
        ScratchDir dir;
        copyProblem(e.folder);
        ASSERT_EQ(runFluxdesk({"--solve"}).status, 0);
        ASSERT_EQ(runFluxdesk({"--plot", "residuals", "-o", "r.pdf"}).status, 0);
        const std::string text = commandOutput("pdftotext r.pdf -");
        std::vector<const char*> words = {"U momentum", "V momentum", "mass", "SORMAX",
                                          "iteration"};
        if (e.equations == 4) words.push_back("energy");
        for (const char* word : words)
            EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
        EXPECT_EQ(text.find("energy") != std::string::npos, e.equations == 4) << text;

        PlotRequest request;
        request.kind = PlotKind::Residuals;
        request.output = "r.png";
        NoPlotScreen screen;
        Graphics g(screen);
        ASSERT_TRUE(drawResidualRequest(g, request));
        // The panels are the clipped paths' rectangles; the residuals' is the top one.
        const std::vector<PlotPath>& paths = g.list().paths;
        PageRect top;
        for (const PlotPath& p : paths)
            if (p.clip && p.clipRect.y1 > top.y1) top = p.clipRect;
        std::vector<const PlotPath*> lines;
        const PlotPath* sormax = nullptr;
        for (const PlotPath& p : paths) {
            if (p.clip && p.clipRect.y1 == top.y1 && p.clipRect.x0 == top.x0) lines.push_back(&p);
            if (p.dash > 0 && p.points.size() == 2 && p.points[0].x == top.x0 &&
                p.points[1].x == top.x1)
                sormax = &p;
        }
        ASSERT_EQ(lines.size(), e.equations);
        ASSERT_NE(sormax, nullptr);
        for (const PlotPath* p : lines) {
            ASSERT_GT(p->points.size(), 100u);
            EXPECT_NEAR(p->points.back().x, top.x1, 0.01);
            EXPECT_LT(p->points.back().y, sormax->points[0].y);
            EXPECT_GT(p->points.front().y, sormax->points[0].y);  // a run starts above it
        }
    }
}

TEST(PlotCommand, BadOptionsExitTwoWithOneLineAndWriteNothing) {
    ScratchDir dir;
    copyProblem(FD_EXAMPLES "/step");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--plot", "contours=W", "-o", "a.png"},
         "fluxdesk: --plot contours=W: unknown variable \"W\"; choose U, V, P, T, DEN or VIS\n"},
        {{"--plot", "profiles=X", "-o", "a.png"},
         "fluxdesk: --plot profiles=X: unknown variable \"X\"; choose U, V, P, T, DEN or VIS\n"},
        {{"--plot", "vectors", "-o", "a.gif"},
         "fluxdesk: -o a.gif: unknown picture format; choose FILE.png, FILE.svg or FILE.pdf\n"},
        {{"--plot", "wind", "-o", "a.png"},
         "fluxdesk: --plot: unknown plot \"wind\"; choose vectors, streamlines, contours=VAR, profiles=VAR, "
         "sketch or residuals\n"},
        // A window is checked against the duct once PROB.INP is read.
        {{"--plot", "vectors", "-o", "a.png", "--window", "0.3,0,0.4,0.01"},
         "fluxdesk: --window: 0.3,0,0.4,0.01 m misses the duct (x 0 to 0.2, y 0 to 0.02 m)\n"},
        // Stations are checked against the grid once PROB.INP is read.
        {{"--plot", "profiles=U", "-o", "a.png", "--stations", "0.1,0.3"},
         "fluxdesk: --stations: 0.300000 lies beyond the outlet face at x = 0.200000; choose stations from 0 to "
         "0.200000\n"},
    };
    for (const auto& [args, err] : cases) {
        const test::RunResult r = runFluxdesk(args);
        EXPECT_EQ(r.status, 2) << err;
        EXPECT_EQ(r.err, err);
    }
    EXPECT_FALSE(fs::exists("a.png"));
    EXPECT_FALSE(fs::exists("a.gif"));
}

TEST(PlotCommand, InputFailuresExitOne) {
    ScratchDir dir;
    test::RunResult r = runFluxdesk({"--plot", "sketch", "-o", "a.png"});  // no PROB.INP
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("fluxdesk: INPUT: ", 0), 0u) << r.err;

    copyProblem(FD_EXAMPLES "/step");
    r = runFluxdesk({"--plot", "streamlines", "--continue", "-o", "a.png"});  // no saved field
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "fluxdesk: INFIELD: PHIDAT.: cannot open: No such file or directory\n");

    copyProblem(FD_EXAMPLES "/step", {{27, "1025"}});
    r = runFluxdesk({"--plot", "vectors", "-o", "a.png"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("fluxdesk: Grid points in X is larger than MAX allowed.\n", 0), 0u)
        << r.err;
    EXPECT_FALSE(fs::exists("a.png"));
}

PlotRequest request(PlotKind kind, int var = 0) {
    PlotRequest r;
    r.kind = kind;
    r.var = var;
    r.output = "x.png";
    return r;
}

// The example solved in the current folder and its saved field read back
// as --plot --continue reads it; empty when it does not read.
std::unique_ptr<SolverState> solvedExample() {
    solveExample();
    auto s = std::make_unique<SolverState>();
    StepProblem problem;
    ProblemSource src;
    if (!readFieldsToShow(*s, problem, src, true)) return nullptr;
    return s;
}

// --plot streamlines of the example after a solve, drawn as the program
// draws it: the bubble
// behind the step reattaches at 3.83 inlet heights, the corner eddy in it
// ends at 0.82. Each shows closed lines inside it; the dividing streamline
// leaves the hot wall within a cell of each point the report gives, where a
// disc marks it; the cold wall's line runs along the wall.
TEST(PlotCommand, TheExampleShowsTheBubbleTheCornerEddyAndTheReattachment) {
    ScratchDir dir;
    const std::unique_ptr<SolverState> s = solvedExample();
    ASSERT_TRUE(s);
    const DisplayList list = test::drawnAsTheProgramDraws(
        [&](Graphics& g) { drawRequestedPlot(g, *s, request(PlotKind::Streamlines)); });
    ASSERT_FALSE(list.segments.empty());
    streamFunction(*s);

    const std::vector<float> x0 = reattachmentPoints(*s);
    const float HSMALL = s->prob.HSMALL, H = s->prob.HLARGE;
    ASSERT_EQ(x0.size(), 2u);
    EXPECT_NEAR(x0[0] / HSMALL, 0.823f, 0.001f);
    EXPECT_NEAR(x0[1] / HSMALL, 3.826f, 0.001f);

    const test::StreamlineWorld w(*s);
    int bubbleLoops = 0, cornerLoops = 0;
    for (const test::Chain& c : test::chains(test::contourSegments(*s, list))) {
        if (!c.closed() || w.y(c.minY()) < HSMALL) continue;
        bubbleLoops += w.x(c.maxX()) < x0[1];
        cornerLoops += w.x(c.maxX()) < x0[0];
    }
    EXPECT_GE(bubbleLoops, 3);
    EXPECT_GE(cornerLoops, 3);

    // Where the dividing streamline leaves the hot wall: a segment from the
    // wall to below it.
    std::vector<float> departures;
    int coldWall = 0;
    for (const PlotSegment& seg : list.segments) {
        coldWall +=
            seg.colour != s->plotcol.AXISCOL && seg.y0 == seg.y1 && std::fabs(w.y(seg.y0)) < 1e-6f;
        if (seg.colour != DIVIDING_COL || seg.y0 > 7.0f) continue;
        const bool on0 = std::fabs(w.y(seg.y0) - H) < 1e-6f,
                   on1 = std::fabs(w.y(seg.y1) - H) < 1e-6f;
        if (on0 != on1) departures.push_back(w.x(on0 ? seg.x0 : seg.x1));
    }
    for (float x : x0) {
        int i = 2;
        while (s->grid.XFACE(i + 1) < x) ++i;
        const float cell = s->grid.XFACE(i + 1) - s->grid.XFACE(i);
        float nearest = 1e9f;
        for (float d : departures) nearest = std::min(nearest, std::fabs(d - x));
        EXPECT_LE(nearest, cell) << "x/HSMALL " << x / HSMALL;
        int discs = 0;
        for (const PlotDisc& d : list.discs)
            discs += d.colour == DIVIDING_COL && std::fabs(w.x(d.x) - x) < 1e-6f &&
                     std::fabs(w.y(d.y) - H) < 1e-6f;
        EXPECT_EQ(discs, 1) << "x/HSMALL " << x / HSMALL;
    }
    EXPECT_GT(coldWall, 40) << "the cold wall's line, along the wall";
    EXPECT_EQ(reattachmentLabel(*s, x0[1]), "x/HSMALL = 3.826");
}

// The line paths of a figure's plot (stroked and clipped to it) by width,
// their segments joined where they meet (to 0.001 points) into pieces;
// each closed piece (every point met by two segments) as its box in metres
// of the window shown.
std::vector<WorldBox> closedLoops(const DisplayList& l, float width, const WorldBox& window) {
    std::vector<std::pair<PagePoint, PagePoint>> segs;
    PageRect plot;
    for (const PlotPath& p : l.paths) {
        if (!p.clip || p.lineWidth != width) continue;
        plot = p.clipRect;
        for (std::size_t k = 0; k + 1 < p.points.size(); k += 2)
            segs.emplace_back(p.points[k], p.points[k + 1]);
    }
    std::map<std::pair<long, long>, int> ids;
    auto id = [&](PagePoint q) {
        const std::pair<long, long> key{std::lround(q.x * 1000), std::lround(q.y * 1000)};
        return ids.emplace(key, static_cast<int>(ids.size())).first->second;
    };
    std::vector<std::pair<int, int>> ends;
    for (const auto& [a, b] : segs) ends.emplace_back(id(a), id(b));
    std::vector<int> root(ids.size()), degree(ids.size(), 0);
    for (std::size_t k = 0; k < root.size(); ++k) root[k] = static_cast<int>(k);
    std::function<int(int)> find = [&](int v) {
        return root[v] == v ? v : root[v] = find(root[v]);
    };
    for (const auto& [a, b] : ends) {
        ++degree[a];
        ++degree[b];
        root[find(a)] = find(b);
    }
    std::map<int, bool> closed;
    std::map<int, WorldBox> boxes;
    auto toWorld = [&](PagePoint q) {
        return std::pair{window.x0 + (q.x - plot.x0) / (plot.x1 - plot.x0) * window.width(),
                         window.y0 + (q.y - plot.y0) / (plot.y1 - plot.y0) * window.height()};
    };
    for (std::size_t k = 0; k < segs.size(); ++k) {
        const int c = find(ends[k].first);
        closed.emplace(c, true);
        for (int v : {ends[k].first, ends[k].second}) closed[c] = closed[c] && degree[v] == 2;
        for (const PagePoint& q : {segs[k].first, segs[k].second}) {
            const auto [x, y] = toWorld(q);
            auto [it, fresh] = boxes.emplace(c, WorldBox{x, y, x, y});
            WorldBox& b = it->second;
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
        }
    }
    std::vector<WorldBox> loops;
    for (const auto& [c, isClosed] : closed)
        if (isClosed) loops.push_back(boxes[c]);
    return loops;
}

// The streamline figure of the example behind the step: closed lines in
// the bubble and in the corner eddy inside it, and the dividing
// streamline (the red, heavier line) reaching the hot wall within a cell
// of the reattachment point the report gives.
TEST(PlotCommand, TheStreamlineFigureShowsTheBubbleTheCornerEddyAndTheReattachment) {
    ScratchDir dir;
    const std::unique_ptr<SolverState> s = solvedExample();
    ASSERT_TRUE(s);
    PlotRequest r = request(PlotKind::Streamlines);
    const WorldBox window{0, 0, 0.06, 0.02};
    r.window = std::array<float, 4>{0, 0, 0.06f, 0.02f};
    NoPlotScreen screen;
    Graphics g(screen);
    drawRequestedFigure(g, *s, r, figureOptions(r, "", ""));
    const std::vector<float> x0 = reattachmentPoints(*s);
    ASSERT_EQ(x0.size(), 2u);
    const double HSMALL = s->prob.HSMALL, H = s->prob.HLARGE;
    int bubble = 0, corner = 0;
    for (const WorldBox& b : closedLoops(g.list(), THIN_WEIGHT * 1.6f, window)) {
        bubble += b.y0 > HSMALL * 0.9 && b.x1 < x0[1];
        corner += b.y0 > HSMALL && b.x1 < x0[0];
    }
    EXPECT_GE(bubble, 5);
    EXPECT_GE(corner, 3);
    int i = 2;
    while (s->grid.XFACE(i + 1) < x0[1]) ++i;
    const double cell = s->grid.XFACE(i + 2) - s->grid.XFACE(i);
    bool reaches = false;
    for (const PlotPath& p : g.list().paths) {
        if (!p.clip || p.lineWidth != DATA_WEIGHT) continue;
        for (const PagePoint& q : p.points) {
            const double x = window.x0 + (q.x - p.clipRect.x0) / (p.clipRect.x1 - p.clipRect.x0) *
                                             window.width();
            const double y = window.y0 + (q.y - p.clipRect.y0) / (p.clipRect.y1 - p.clipRect.y0) *
                                             window.height();
            reaches = reaches || (std::fabs(y - H) < 1e-6 && std::fabs(x - x0[1]) < cell);
        }
    }
    EXPECT_TRUE(reaches);
}

// The request's settings reach the plots: the number of contours and the
// grid lines, the profile stations.
class PlotRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        copyProblem(FD_EXAMPLES "/step");
        ProblemSource src;
        ASSERT_TRUE(readFieldsToShow(*s, problem, src, false));
    }
    const DisplayList& draw(const PlotRequest& r) {
        g.GRSTART();
        drawRequestedPlot(g, *s, r);
        return g.list();
    }
    std::size_t segmentsOf(const PlotRequest& r, int colour) {
        std::size_t n = 0;
        for (const PlotSegment& seg : draw(r).segments) n += seg.colour == colour;
        return n;
    }
    ScratchDir dir;
    std::unique_ptr<SolverState> s = std::make_unique<SolverState>();
    StepProblem problem;
    NoPlotScreen screen;
    Graphics g{screen};
};

TEST_F(PlotRequestTest, ContourSettingsAreApplied) {
    PlotRequest r = request(PlotKind::Contours, VAR_T);
    const std::size_t plain = segmentsOf(r, s->plotcol.GRIDCOL);
    EXPECT_EQ(s->plotopt.NCONT, 25);
    EXPECT_FALSE(s->plotopt.GRIDLINES);
    r.gridLines = true;
    r.contours = 7;
    EXPECT_GT(segmentsOf(r, s->plotcol.GRIDCOL), plain + 40);  // 46 x 32 grid lines at least
    EXPECT_EQ(s->plotopt.NCONT, 7);
    EXPECT_TRUE(s->plotopt.GRIDLINES);
}

TEST_F(PlotRequestTest, ProfileStationsAreApplied) {
    // T before a solve: the linear first guess, so every station draws a
    // curve; a curve takes NJ - 1 segments in the curve colour, from the
    // cold wall through the rows to the hot wall.
    PlotRequest r = request(PlotKind::Profiles, VAR_T);
    EXPECT_EQ(segmentsOf(r, s->plotcol.CURVECOL), 5u * (34 - 1));
    r.stations = {0.05f, 0.15f};
    EXPECT_EQ(segmentsOf(r, s->plotcol.CURVECOL), 2u * (34 - 1));
}

TEST_F(PlotRequestTest, SketchShowsTheProblemTable) {
    const DisplayList& l = draw(request(PlotKind::Sketch));
    std::set<int> rows;
    for (const PlotCellText& t : l.texts) rows.insert(t.row);
    EXPECT_EQ(rows, (std::set<int>{2, 19, 20, 21, 22}));
    EXPECT_EQ(l.discs.size(), 2u);
}

// Nothing waits for a key in a picture file, so no plot puts a prompt in
// it; on a screen that takes keys each plot keeps its own spelling.
TEST_F(PlotRequestTest, OnlyAScreenThatTakesKeysGetsThePrompt) {
    struct KeyScreen : NoPlotScreen {
        bool takesKeys() const override { return true; }
    };
    struct Case {
        PlotKind kind;
        int var;
        std::string_view prompt;
    };
    const std::string_view ANY = "Strike Any Key to Continue ...",
                           any = "Strike any Key to continue ...";
    std::vector<Case> cases = {
        {PlotKind::Vectors, 0, ANY}, {PlotKind::Streamlines, 0, any}, {PlotKind::Sketch, 0, ANY}};
    for (int var = VAR_U; var <= VAR_VIS; ++var) {
        cases.push_back({PlotKind::Contours, var, any});
        cases.push_back({PlotKind::Profiles, var, ANY});
    }
    for (const Case& c : cases) {
        const PlotRequest r = request(c.kind, c.var);
        for (const PlotCellText& t : draw(r).texts) {
            EXPECT_EQ(t.text.find("Key"), std::string::npos) << t.text;
            EXPECT_EQ(t.text.find("ESC"), std::string::npos) << t.text;
        }
        KeyScreen keys;
        Graphics onScreen(keys);
        drawRequestedPlot(onScreen, *s, r);
        int prompts = 0;
        for (const PlotCellText& t : onScreen.list().texts) {
            prompts += t.text == c.prompt;
            if (t.text.find("Key") != std::string::npos) {
                EXPECT_EQ(t.text, c.prompt);
            }
        }
        EXPECT_EQ(prompts, 1) << c.prompt;
    }
}

}  // namespace
}  // namespace fd
