#include "solver/geom.hpp"

namespace fd {

void GEOM(SolverState& s) {
    GridBlock& g = s.grid;
    const int NI = g.NI, NJ = g.NJ;
    g.ILAST = NI - 1;
    g.JLAST = NJ - 1;

    for (int j = 1; j <= NJ; ++j) g.RAD(j) = g.AXISYM ? g.Y(j) : 1.0f;

    g.DXPREV(1) = 0.0f;
    g.DXNEXT(NI) = 0.0f;
    for (int i = 1; i <= NI - 1; ++i) {
        g.DXNEXT(i) = g.X(i + 1) - g.X(i);
        g.DXPREV(i + 1) = g.DXNEXT(i);
    }
    g.DYPREV(1) = 0.0f;
    g.DYNEXT(NJ) = 0.0f;
    for (int j = 1; j <= NJ - 1; ++j) {
        g.DYNEXT(j) = g.Y(j + 1) - g.Y(j);
        g.DYPREV(j + 1) = g.DYNEXT(j);
    }

    g.CELLDX(1) = g.CELLDX(NI) = 0.0f;
    for (int i = 2; i <= NI - 1; ++i) g.CELLDX(i) = 0.5f * (g.DXNEXT(i) + g.DXPREV(i));
    g.CELLDY(1) = g.CELLDY(NJ) = 0.0f;
    for (int j = 2; j <= NJ - 1; ++j) g.CELLDY(j) = 0.5f * (g.DYNEXT(j) + g.DYPREV(j));

    g.XFACE(1) = 0.0f;
    for (int i = 2; i <= NI; ++i) g.XFACE(i) = 0.5f * (g.X(i) + g.X(i - 1));

    g.DXUNEXT(1) = g.DXUNEXT(NI) = 0.0f;
    g.DXUPREV(1) = g.DXUPREV(2) = 0.0f;
    for (int i = 2; i <= NI - 1; ++i) {
        g.DXUNEXT(i) = g.XFACE(i + 1) - g.XFACE(i);
        g.DXUPREV(i + 1) = g.DXUNEXT(i);
    }
    g.CELLDXU(1) = g.CELLDXU(2) = 0.0f;
    for (int i = 3; i <= NI - 1; ++i) g.CELLDXU(i) = 0.5f * (g.DXUNEXT(i) + g.DXUPREV(i));

    g.YFACE(1) = 0.0f;
    g.RADF(1) = 0.0f;
    for (int j = 2; j <= NJ; ++j) {
        g.RADF(j) = 0.5f * (g.RAD(j) + g.RAD(j - 1));
        g.RADVS(j) = 0.5f * (g.RADF(j) + g.RADF(j - 1));
        g.YFACE(j) = 0.5f * (g.Y(j) + g.Y(j - 1));
    }

    g.DYVNEXT(NJ) = 0.0f;
    g.DYVPREV(1) = g.DYVPREV(2) = 0.0f;
    for (int j = 2; j <= NJ - 1; ++j) {
        g.DYVNEXT(j) = g.YFACE(j + 1) - g.YFACE(j);
        g.DYVPREV(j + 1) = g.DYVNEXT(j);
    }
    g.CELLDYV(1) = g.CELLDYV(2) = g.CELLDYV(NJ) = 0.0f;
    for (int j = 3; j <= NJ - 1; ++j) g.CELLDYV(j) = 0.5f * (g.DYVNEXT(j) + g.DYVPREV(j));
}

}  // namespace fd
