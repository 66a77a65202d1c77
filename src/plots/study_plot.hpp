// The picture of a study: each length it follows as a line of points in a
// panel of its own, against the grid spacing (a refinement, with the
// extrapolated value at spacing 0) or against the value swept; the panels
// share the x axis, each has round ticks and its name, under a title and
// the axis titles. Plot units of the 11.0 x 8.5 surface; nothing waits for
// a key (the picture is for a file).
#pragma once

#include <string>
#include <vector>

#include "graphics/graphics.hpp"

namespace fd {

struct StudyPoint {
    double x, value;
    bool converged;  // a filled disc; an open circle for a run that did not converge
};

struct StudySeries {
    std::string name;
    std::vector<StudyPoint> points;  // any order
    double limit;                    // the extrapolated value, drawn at x = 0; NaN for none
};

struct StudyPlotData {
    std::string title, subtitle, xLabel, yLabel;
    std::vector<StudySeries> series;
    std::vector<double> xs;  // x values the axis covers also where no series has a point
};

void drawStudyPlot(Graphics& g, const StudyPlotData& d);

}  // namespace fd
