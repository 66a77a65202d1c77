// Pressure correction on the scalar cells.
//
// Glossary (scalar cell around node (I,J)):
//   PCORR(I,J)      unknown pressure correction, zero on entry and on return
//   U(I,J), U(I+1,J)  west and east face velocities; DCORU their correction
//                     coefficients (U changes by DCORU*(PCORR west - east))
//   V(I,J), V(I,J+1)  south and north face velocities; DCORV likewise
//   DENN, DENS, DENE, DENW  face densities; CN, CS, CE, CW face mass flows
//   SMP             net mass outflow of the cell
//   P(IPREF,JPREF)  reference pressure, not moved by the correction
// Unknowns I = 2..ILAST, J = 2..JLAST. Boundary faces (U at I = 2 and NI,
// V at J = 2 and NJ) carry DCOR = 0 and are never corrected.
#include <cmath>

#include "solver/cells.hpp"
#include "solver/equation_steps.hpp"
#include "solver/equations.hpp"

namespace fd {

namespace {

// Coefficients of the correction equation; returns |SMP| of the cell.
float assemblePNode(SolverState& s, int i, int j) {
    CoefBlock& c = s.coef;
    const Field &DEN = s.prop.DEN, &U = s.fld.U, &V = s.fld.V;
    const CellGeometry a = scalarCell(s.grid, i, j);
    const float DENN = 0.5f * (DEN(i, j) + DEN(i, j + 1));
    const float DENS = 0.5f * (DEN(i, j) + DEN(i, j - 1));
    const float DENE = 0.5f * (DEN(i, j) + DEN(i + 1, j));
    const float DENW = 0.5f * (DEN(i, j) + DEN(i - 1, j));
    c.COEFN(i, j) = DENN * a.AN * c.DCORV(i, j + 1);
    c.COEFS(i, j) = DENS * a.AS * c.DCORV(i, j);
    c.COEFE(i, j) = DENE * a.AEW * c.DCORU(i + 1, j);
    c.COEFW(i, j) = DENW * a.AEW * c.DCORU(i, j);
    const float CN = DENN * V(i, j + 1) * a.AN;
    const float CS = DENS * V(i, j) * a.AS;
    const float CE = DENE * U(i + 1, j) * a.AEW;
    const float CW = DENW * U(i, j) * a.AEW;
    const float APNEW = storage(s.time, DEN(i, j), a.VOL);
    const float APOLD = storage(s.time, s.prop.DENPREV(i, j), a.VOL);
    const float SMP = APNEW - APOLD + CN - CS + CE - CW;
    c.SRCLIN(i, j) = 0.0f;
    c.SRCFIX(i, j) = -SMP;
    return std::fabs(SMP);
}

void correctVelocities(SolverState& s) {
    const CoefBlock& c = s.coef;
    const Field& PCORR = s.fld.PCORR;
    for (int i = 2; i <= s.grid.ILAST; ++i)
        for (int j = 2; j <= s.grid.JLAST; ++j) {
            if (i != 2) s.fld.U(i, j) += c.DCORU(i, j) * (PCORR(i - 1, j) - PCORR(i, j));
            if (j != 2) s.fld.V(i, j) += c.DCORV(i, j) * (PCORR(i, j - 1) - PCORR(i, j));
        }
}

// Moves P by the correction relative to the reference node, clears PCORR.
void updatePressure(SolverState& s) {
    Field &P = s.fld.P, &PCORR = s.fld.PCORR;
    const float PREF = PCORR(s.pref.IPREF, s.pref.JPREF);
    for (int i = 2; i <= s.grid.ILAST; ++i)
        for (int j = 2; j <= s.grid.JLAST; ++j) {
            P(i, j) += s.relax.URFP * (PCORR(i, j) - PREF);
            PCORR(i, j) = 0.0f;
        }
}

// A cell whose equation is empty (no momentum equation has set a correction
// coefficient around it, as when U and V are never solved) keeps a zero
// correction instead of dividing by a zero pivot.
void holdEmptyCell(CoefBlock& c, int i, int j) {
    if (c.COEFP(i, j) != 0.0f) return;
    c.COEFP(i, j) = 1.0f;
    c.SRCFIX(i, j) = 0.0f;
}

}  // namespace

void CALCP(SolverState& s, ProblemHooks& problem) {
    const GridBlock& g = s.grid;
    // Assembly; the mass residual is measured before any correction.
    s.iter.RESMASS = 0.0f;
    for (int i = 2; i <= g.ILAST; ++i)
        for (int j = 2; j <= g.JLAST; ++j) s.iter.RESMASS += assemblePNode(s, i, j);
    // Boundary conditions of the problem.
    problem.MODP(s);
    // Centre coefficients; the correction equation is not under-relaxed.
    for (int i = 2; i <= g.ILAST; ++i)
        for (int j = 2; j <= g.JLAST; ++j) {
            s.coef.COEFP(i, j) = centreCoefficient(s.coef, i, j);
            holdEmptyCell(s.coef, i, j);
        }
    // Solve, then correct.
    solveEquation(s, s.solver.SOLVERP, s.sweep.TOLP, s.sweep.LITERP, s.fld.PCORR, 2, 2);
    correctVelocities(s);
    updatePressure(s);
}

}  // namespace fd
