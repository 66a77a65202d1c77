#include "plots/plot_frame.hpp"

#include <algorithm>

namespace fd {

PlotFrame analogyFrame(const SolverState& s, float XL, float XR, float YB, float YT) {
    PlotFrame f{FRAME_W, FRAME_H, 0, 0};
    const float analogy = s.plotopt.ANALOGY;
    if (analogy <= 1.0f)
        f.H = FRAME_H * analogy;
    else
        f.W = FRAME_W / analogy;
    f.SX = f.W / (XR - XL);
    f.SY = f.H / (YT - YB);
    return f;
}

PlotFrame frameSize(const SolverState& s, float XL, float XR, float YB, float YT) {
    PlotFrame f = analogyFrame(s, XL, XR, YB, YT);
    if (s.plotopt.PROPAXES) {
        const float scale = std::min(f.SX, f.SY);
        f.SX = f.SY = scale;
        f.W = (XR - XL) * scale;
        f.H = (YT - YB) * scale;
    }
    return f;
}

}  // namespace fd
