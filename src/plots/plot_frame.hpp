// The size of a plot frame in plot units and the scales from world
// coordinates (m) to plot units, for the vector, contour and profile plots.
#pragma once

#include "solver/state.hpp"

namespace fd {

// Lower-left corner of every field plot's frame, in plot units.
inline constexpr float FRAME_X0 = 1.0f, FRAME_Y0 = 1.5f;
inline constexpr float FRAME_W = 8.0f, FRAME_H = 5.0f;  // nominal size

struct PlotFrame {
    float W, H;    // frame size, plot units
    float SX, SY;  // plot units per metre
};

// Nominal 8.0 x 5.0; ANALOGY <= 1 shrinks the height, above 1 the width;
// with PROPAXES both directions take the smaller scale and the frame fits
// the world range.
PlotFrame frameSize(const SolverState& s, float XL, float XR, float YB, float YT);

// The same frame by the ANALOGY rule alone, whatever PROPAXES says (the
// profile plot).
PlotFrame analogyFrame(const SolverState& s, float XL, float XR, float YB, float YT);

}  // namespace fd
