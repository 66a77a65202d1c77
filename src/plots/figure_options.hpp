// What a figure is asked to show: its page, the part of the duct, the
// stretch of y, the contour levels, the vector scale, the profile stations
// and the words of its title line. Lengths of the page in points, of the
// duct in metres.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fd {

// A report's text width, 160 mm, in points.
inline constexpr float FIGURE_WIDTH = 160.0f / 25.4f * 72.0f;

struct WorldBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // metres
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
};

struct FigureOptions {
    float pageWidth = FIGURE_WIDTH;
    float pageHeight = 0;            // 0: as the content needs ...
    float maxPageHeight = 0;         // ... but no more than this (0: no limit)
    std::optional<WorldBox> window;  // none: the whole duct
    float aspect = 1;                // y drawn aspect times the scale of x
    int contours = 10;               // about this many levels ...
    std::vector<float> levels;       // ... unless these are given
    bool gridLines = false;          // the grid's lines over the bands
    float vectorScale = 1;
    std::vector<float> stations;  // profile stations (m); empty: the defaults
    std::string title;            // the problem's title
    std::string status;           // "iteration 412, converged", "initial fields"

    // The height the content must fit in (0: none).
    float heightLimit() const { return pageHeight > 0 ? pageHeight : maxPageHeight; }
};

}  // namespace fd
