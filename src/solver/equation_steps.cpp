#include "solver/equation_steps.hpp"

#include <cmath>

#include "solver/line_solver.hpp"
#include "solver/residual.hpp"
#include "solver/sip_solver.hpp"

namespace fd {

namespace {

// Residual with the fixed-value rule: a node held by a linear source of the
// order of BIG counts as a residual relative to that source.
float measuredResidual(const CoefBlock& c, const Field& phi, int i, int j, float VOL) {
    const float R = nodeResidual(c, phi, i, j);
    return -c.SRCLIN(i, j) > 0.5f * BIG * VOL ? R / (BIG * VOL) : R;
}

}  // namespace

float relaxAndMeasure(SolverState& s, const Field& phi, float URF, int ISTART, int JSTART,
                      CellShape cell, Field* DCOR) {
    CoefBlock& c = s.coef;
    const GridBlock& g = s.grid;
    float sum = 0.0f;
    for (int i = ISTART; i <= g.ILAST; ++i)
        for (int j = JSTART; j <= g.JLAST; ++j) {
            const float ap = centreCoefficient(c, i, j);
            c.COEFP(i, j) = ap;
            if (DCOR) (*DCOR)(i, j) = (*DCOR)(i, j) / (ap - URF * (ap + c.SRCLIN(i, j)) + 1e-20f);
            sum += std::fabs(measuredResidual(c, phi, i, j, cell(g, i, j).VOL));
            c.COEFP(i, j) = ap / URF;
            c.SRCFIX(i, j) = c.SRCFIX(i, j) + (1.0f - URF) * c.COEFP(i, j) * phi(i, j);
            if (DCOR) (*DCOR)(i, j) = (*DCOR)(i, j) * URF;
        }
    return sum;
}

void solveEquation(SolverState& s, int solver, float TOL, int LITER, Field& phi, int JSTART,
                   int ISTART) {
    const int JEND = s.grid.JLAST, IEND = s.grid.ILAST;
    if (solver == 1)
        ADISOL(s, TOL, LITER, phi, JEND, IEND, JSTART, ISTART);
    else if (solver == 2)
        SIMSOL(s, LITER, phi, JEND, IEND, JSTART, ISTART);
}

}  // namespace fd
