// The View menu of the real program in kitty on Xvfb (with Mesa's software
// renderer, as Xvfb has no graphics card): the streamline plot after a
// solve shows as a kitty image in the plot's colours, and its title, a cell
// text, shows over the image, which lies under the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/x_display.hpp"
#include "support/problem_copy.hpp"

namespace fd {
namespace {

using test::Shot;
using test::XDisplay;

bool classColour(test::Rgb p) { return test::lightRed(p) || test::yellow(p); }
bool lightText(test::Rgb p) { return p.r > 150 && p.g > 150 && p.b > 150; }

TEST(ViewMenuInKitty, TheStreamlinePlotsTitleShowsOverItsImage) {
    for (const char* tool : {"Xvfb", "kitty", "import", "xwininfo", "xdotool"})
        if (!test::haveCommand(tool)) GTEST_SKIP() << tool << " is not installed";
    test::ScratchDir here;
    test::copyProblem(std::string(FD_EXAMPLES) + "/step");
    const std::string d = here.path().string();
    const std::string script = test::programScript(d);
    // kitty as it comes, its sound and blinking off, 80 x 25 cells.
    std::vector<std::string> argv = {
        "env", "LIBGL_ALWAYS_SOFTWARE=1", "kitty", "--config", "NONE", "--title", "fdkitty"};
    for (const char* option :
         {"linux_display_server=x11", "enable_audio_bell=no", "cursor_blink_interval=0",
          "remember_window_size=no", "initial_window_width=80c", "initial_window_height=25c"}) {
        argv.push_back("-o");
        argv.push_back(option);
    }
    for (const std::string& word : {std::string("sh"), std::string("-c"), script})
        argv.push_back(word);
    XDisplay x;
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    const test::WindowBox win = x.startWindow(argv, "fdkitty", d + "/kitty.log");
    ASSERT_GT(win.width, 0) << "no kitty window: " << test::readFile(d + "/kitty.log");
    auto key = [&](const char* name) {
        test::steady(x, d);
        x.key(win, name);
    };
    // Past the splash, or nothing if it went by itself: no entry of the
    // main menu has the letter.
    key("x");
    test::solveAndView(key, d);
    test::streamlinePlot(key);
    Shot plot;
    ASSERT_TRUE(test::showsPixels(x, d, win, classColour, 500, plot))
        << "no coloured streamlines in the window";
    plot = test::steady(x, d);

    // "STREAMLINE CONTOURS" stands at text row 2 from column 3: its cells
    // hold light letters, not the image's black.
    const int cw = win.width / 80, ch = win.height / 25;
    const int titlePixels = test::countIn(plot, win.x + 3 * cw, win.y + 2 * ch, win.x + 22 * cw,
                                          win.y + 3 * ch, lightText);
    EXPECT_GT(titlePixels, 10 * 19) << "the title is hidden under the image";

    key("space");
    test::quitFromTheViewMenu(key);
    EXPECT_TRUE(test::eventually([&] { return test::readFile(d + "/exit") == "0\n"; }));
}

}  // namespace
}  // namespace fd
