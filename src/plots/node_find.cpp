#include "plots/node_find.hpp"

#include <algorithm>
#include <cmath>

namespace fd {

void NODEFIND(const SolverState& s, float X, float Y, int& I, int& J, int MODE) {
    const GridBlock& g = s.grid;
    double best = 1.0e30;
    I = J = 2;
    for (int i = 2; i <= g.NI - 1; ++i) {
        for (int j = 2; j <= g.NJ - 1; ++j) {
            const double dx = static_cast<double>(X) - g.X(i), dy = static_cast<double>(Y) - g.Y(j);
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d <= best) {
                best = d;
                I = i;
                J = j;
            }
        }
    }
    if (MODE == CORNER_LOWER_LEFT) {
        I = std::max(2, I - 1);
        J = std::max(2, J - 1);
    } else if (MODE == CORNER_UPPER_RIGHT) {
        I = std::min(g.NI - 1, I + 1);
        J = std::min(g.NJ - 1, J + 1);
    }
}

}  // namespace fd
