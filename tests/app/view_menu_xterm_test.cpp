// The View menu of the real program in an xterm started as a VT340 on Xvfb:
// the streamline plot after a solve shows as a sixel picture in the plot's
// colours, and after a key the View menu is back pixel for pixel.
#include <gtest/gtest.h>

#include <string>

#include "app/x_display.hpp"
#include "support/problem_copy.hpp"

namespace fd {
namespace {

using test::Shot;
using test::XDisplay;

// Pixels in the colours of the contour classes that the text screen has not.
bool classColour(test::Rgb p) {
    return test::lightRed(p) || test::yellow(p) || (p.g > 150 && p.r < 100 && p.b < 100);
}

TEST(ViewMenuInXterm, StreamlinesAfterASolveThenTheMenuAsItWas) {
    for (const char* tool : {"Xvfb", "xterm", "import", "xwininfo", "xdotool"})
        if (!test::haveCommand(tool)) GTEST_SKIP() << tool << " is not installed";
    test::ScratchDir here;
    test::copyProblem(std::string(FD_EXAMPLES) + "/step");
    const std::string d = here.path().string();
    const std::string script = test::programScript(d);
    XDisplay x;
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    const test::WindowBox win =
        x.startWindow({"xterm", "-ti", "vt340", "-xrm", "XTerm*decTerminalID: vt340", "-xrm",
                       "XTerm*numColorRegisters: 256", "-xrm", "XTerm*cursorBlink: false",
                       "-geometry", "80x25+0+0", "-title", "fdviewmenu", "-e", "sh", "-c", script},
                      "fdviewmenu");
    ASSERT_GT(win.width, 0) << "no xterm window";
    auto key = [&](const char* name) {
        test::steady(x, d);
        x.key(win, name);
    };
    key("Return");  // past the splash
    test::solveAndView(key, d);
    const Shot menu = test::steady(x, d);
    EXPECT_EQ(test::countIn(menu, win.x, win.y, win.x + win.width, win.y + win.height, classColour),
              0);
    test::streamlinePlot(key);
    Shot plot;
    EXPECT_TRUE(test::showsPixels(x, d, win, classColour, 500, plot))
        << "no coloured streamlines in the window";
    EXPECT_EQ(test::countIn(plot, win.x + win.width, 0, plot.width, plot.height, classColour), 0);

    key("space");
    EXPECT_TRUE(test::eventually([&] { return test::samePixels(x.screenshot(d), menu, win); }))
        << "the View menu did not come back as it was";
    test::quitFromTheViewMenu(key);
    EXPECT_TRUE(test::eventually([&] { return test::readFile(d + "/exit") == "0\n"; }));
}

}  // namespace
}  // namespace fd
