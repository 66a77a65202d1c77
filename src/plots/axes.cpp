#include "plots/axes.hpp"

#include <algorithm>

#include "common/format.hpp"

namespace fd {

namespace {

constexpr float LABEL_HEIGHT = 0.15f;
constexpr float MAJOR = 0.1f, MINOR = 0.05f;

void segment(Graphics& g, float x0, float y0, float x1, float y1) {
    g.PLOTPEN(x0, y0, PEN_MOVE);
    g.PLOTPEN(x1, y1, PEN_DRAW);
}

void label(Graphics& g, float x, float y, float v, float angle) {
    const std::string text = tickLabel(v);
    g.STROKETEXT(x, y, LABEL_HEIGHT, text, angle, static_cast<int>(text.size()));
}

// Ticks of one vertical edge at x, pointing inwards by dir (+1 or -1).
void verticalEdge(Graphics& g, float x, float labelX, float Y0, float YMIN, float YMAX, float SY,
                  int NY, float DY, float dir) {
    for (int k = 1; k <= NY - 1; ++k) {
        const float v = YMIN + static_cast<float>(k - 1) * DY;
        const float y = Y0 + (v - YMIN) * SY;
        label(g, labelX, y - 0.05f, v, 0);
        segment(g, x, y, x + dir * MAJOR, y);
        for (int m = 1; m <= 4; ++m) {
            const float ym = Y0 + (v + static_cast<float>(m) * DY / 5 - YMIN) * SY;
            segment(g, x, ym, x + dir * MINOR, ym);
        }
    }
    label(g, labelX, Y0 + (YMAX - YMIN) * SY - 0.05f, YMAX, 0);
}

void bottomEdge(Graphics& g, float X0, float Y0, float XMIN, float XMAX, float SX, int NX,
                float DX) {
    for (int k = 1; k <= NX - 1; ++k) {
        const float v = XMIN + static_cast<float>(k - 1) * DX;
        const float x = X0 + (v - XMIN) * SX;
        label(g, x + 0.05f, Y0 - 1.1f, v, 90);
        segment(g, x, Y0, x, Y0 + MAJOR);
        for (int m = 1; m <= 4; ++m) {
            const float xm = X0 + (v + static_cast<float>(m) * DX / 5 - XMIN) * SX;
            segment(g, xm, Y0, xm, Y0 + MINOR);
        }
    }
    label(g, X0 + (XMAX - XMIN) * SX + 0.05f, Y0 - 1.1f, XMAX, 90);
}

}  // namespace

int axisLabelCount(float length) {
    if (length >= 3.25f) return 11;
    if (length >= 1.625f) return 6;
    if (length >= 0.5f) return 3;
    return 2;
}

std::string tickLabel(float v) {
    std::string text = fmtSciGen(v, 11, 3);
    SHFTRGHT(text);
    return text;
}

void SHFTRGHT(std::string& text) {
    const std::string work = text.substr(0, 30);
    std::size_t end = work.find_last_not_of(' ');
    end = end == std::string::npos ? 1 : end + 1;  // at least one character
    text.assign(work.size() - std::min(end, work.size()), ' ');
    text += work.substr(0, end);
}

void SYSINFO(const Graphics& g, int& NROWS) { NROWS = g.GRSTATUS().textRows; }

void AXES(Graphics& g, float X0, float Y0, float XMIN, float YMIN, float XMAX, float YMAX,
          float XLEN, float YLEN, bool LABELS) {
    const float SX = XLEN / (XMAX - XMIN), SY = YLEN / (YMAX - YMIN);
    const int NX = axisLabelCount(XLEN), NY = axisLabelCount(YLEN);
    const float DX = (XMAX - XMIN) / static_cast<float>(NX - 1);
    const float DY = std::max(0.0f, (YMAX - YMIN) / static_cast<float>(NY - 1));

    g.PLOTPEN(X0, Y0, PEN_MOVE);
    g.PLOTPEN(X0 + XLEN, Y0, PEN_DRAW);
    g.PLOTPEN(X0 + XLEN, Y0 + YLEN, PEN_DRAW);
    g.PLOTPEN(X0, Y0 + YLEN, PEN_DRAW);
    g.PLOTPEN(X0, Y0, PEN_DRAW);
    if (LABELS) {
        verticalEdge(g, X0, X0 - 1.1f, Y0, YMIN, YMAX, SY, NY, DY, 1.0f);
        verticalEdge(g, X0 + XLEN, X0 + XLEN + 0.01f, Y0, YMIN, YMAX, SY, NY, DY, -1.0f);
        bottomEdge(g, X0, Y0, XMIN, XMAX, SX, NX, DX);
    }
    g.PLOTPEN(X0, Y0, PEN_MOVE);
}

}  // namespace fd
