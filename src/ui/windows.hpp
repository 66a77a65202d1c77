// The window library: numbered rectangular windows on the text screen, each
// with an attribute, flags, a window cursor, an optional title on its top
// border, and an output stream of text lines. Window rows and columns are
// 0-based in the inner area (the rectangle less the frame); rectangles are
// outer screen coordinates, frame included. Nothing is stacked: a window is
// drawn only when it is filled or written to.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "ui/console.hpp"
#include "ui/light_bar.hpp"
#include "ui/line_format.hpp"

namespace fd {

inline constexpr int WF_FRAMED = 1;  // inner area = rectangle less one cell each side
inline constexpr int WF_DOUBLE = 2;  // double-line frame
inline constexpr int WF_WRAP = 4;    // text reaching the right edge goes on on the next row
inline constexpr int WF_SCROLL = 8;  // text going below the last row scrolls the inner area

enum class WinStatus { Ok, UnknownWindow, BadRectangle, OutsideWindow, TitleTooLong, Unsupported };

struct WinGeom {
    int top = 0, left = 0, bottom = 0, right = 0;
    int flags = 0, attr = 7;

    int border() const { return flags & WF_FRAMED ? 1 : 0; }
    int innerTop() const { return top + border(); }
    int innerLeft() const { return left + border(); }
    int innerHeight() const { return bottom - top + 1 - 2 * border(); }
    int innerWidth() const { return right - left + 1 - 2 * border(); }
};

class Windows;

// The output stream of one window. A formatted line's first character is
// the line-control character and is not shown; a free-form line supplies
// that blank itself. The line goes to the window cursor:
//   - a line written to a window just cleared (FILLWIN/CLRWIN, or defined,
//     and nothing written or no cursor set since) starts on row 0, column 0,
//     so that the first line of a dialogue or of the solver's progress is
//     the window's first row;
//   - every other line starts at column 0 of the next row (scrolling with
//     flag 8, else a beep and the line is dropped).
// The whole line is written, trailing blanks included, so the cursor stands
// right after its last position (where a typed answer is echoed).
class WindowStream {
public:
    WindowStream(Windows& w, int n) : w_(w), n_(n) {}
    WindowStream& line(std::string_view formatted);
    WindowStream& line(const LineFmt& f) { return line(f.str()); }
    WindowStream& free(std::string_view text);
    WindowStream& empty() { return line(" "); }

private:
    Windows& w_;
    int n_;
};

class Windows {
public:
    explicit Windows(Console& con) : con_(con), bar_(con) {}

    Console& console() { return con_; }

    // Defines or redefines a window (a redefinition keeps the title). The
    // rectangle must lie on the screen and leave an inner area.
    WinStatus DEFWIN(int n, int top, int left, int bottom, int right, int flags, int attr);
    WinStatus WINGEOM(int n, WinGeom& g) const;

    // Fills the inner area (attribute 0: the window's), draws the frame and
    // the title, homes the window cursor.
    WinStatus FILLWIN(int n, std::uint8_t ch, int attr = 0);
    WinStatus CLRWIN(int n) { return FILLWIN(n, ' '); }
    // Title on the top border; only place 0 (top) and alignment 0 (centred).
    // It is drawn at once when the window is on the screen (filled since it
    // was defined), else with the frame when the window is next filled.
    WinStatus WINTITLE(int n, std::string_view text, int place, int align, int attr);
    WinStatus WINTEXT(int n, int row, int col, std::string_view text, int attr = 0);
    WinStatus WINCURS(int n, int row, int col);
    WinStatus WINGETCUR(int n, int& row, int& col) const;
    WinStatus WINPUTS(int n, std::string_view text);
    WinStatus WINSCROLL(int n, int count);

    WindowStream out(int n) { return WindowStream(*this, n); }
    WinStatus writeLine(int n, std::string_view formatted);

    void MNUHELPAT(int row, int col) { bar_.MNUHELPAT(row, col); }
    void MNUITEM(std::string_view text, int row, int col, int code, std::string_view help) {
        bar_.MNUITEM(text, row, col, code, help);
    }
    bool MNURUN(int& code, std::string& key, int attr, int options) {
        return bar_.MNURUN(code, key, attr, options);
    }

private:
    struct Record {
        WinGeom g;
        int row = 0, col = 0;  // window cursor; col may stand just past the last column
        bool fresh = true;     // cleared and nothing written since
        bool shown = false;    // filled since it was defined: its frame is on the screen
        std::string title;
        int titleAttr = 0;
    };

    Record* find(int n);
    const Record* find(int n) const;
    Cell& cell(const Record& w, int row, int col);
    void drawFrame(const Record& w);
    void drawTitle(const Record& w);
    void scrollInner(const Record& w, int count);
    bool newRow(Record& w);
    void putAtCursor(Record& w, std::string_view text);
    void placeScreenCursor(const Record& w);

    Console& con_;
    LightBar bar_;
    std::map<int, Record> wins_;
};

}  // namespace fd
