// Energy equation on the scalar cells.
//
// Glossary (scalar cell around node (I,J), between the U faces I and I+1 and
// the V faces J and J+1):
//   T(I,J)          unknown; T(I+-1,J), T(I,J+-1) its neighbours
//   U(I,J), U(I+1,J)  velocities on the west and east faces
//   V(I,J), V(I,J+1)  velocities on the south and north faces
//   DEN, DIFT       density and thermal diffusion coefficient at the nodes
//   AN, AS, AEW, VOL  faces and volume of the scalar cell (cells.hpp)
//   CN, CS, CE, CW    convective mass flows; DN, DS, DE, DW conductances
//   r               row J while it is assembled (RowEquation)
// Unknowns I = 2..ILAST, J = 2..JLAST.
#include "solver/cells.hpp"
#include "solver/equation_steps.hpp"
#include "solver/equations.hpp"

namespace fd {

namespace {

inline FaceFlows scalarFlows(const SolverState& s, const CellGeometry& a, int i, int j) {
    const Field &DEN = s.prop.DEN, &U = s.fld.U, &V = s.fld.V;
    return {0.5f * (DEN(i, j) + DEN(i, j + 1)) * V(i, j + 1) * a.AN,
            0.5f * (DEN(i, j) + DEN(i, j - 1)) * V(i, j) * a.AS,
            0.5f * (DEN(i, j) + DEN(i + 1, j)) * U(i + 1, j) * a.AEW,
            0.5f * (DEN(i, j) + DEN(i - 1, j)) * U(i, j) * a.AEW};
}

// Face diffusion coefficients are arithmetic means of the two nodes.
inline FaceConductances tConductances(const SolverState& s, const CellGeometry& a, int i, int j) {
    const GridBlock& g = s.grid;
    const Field& DIFT = s.prop.DIFT;
    const float GAMN = 0.5f * (DIFT(i, j) + DIFT(i, j + 1));
    const float GAMS = 0.5f * (DIFT(i, j) + DIFT(i, j - 1));
    const float GAME = 0.5f * (DIFT(i, j) + DIFT(i + 1, j));
    const float GAMW = 0.5f * (DIFT(i, j) + DIFT(i - 1, j));
    return {GAMN * a.AN / g.DYNEXT(j), GAMS * a.AS / g.DYPREV(j), GAME * a.AEW / g.DXNEXT(i),
            GAMW * a.AEW / g.DXPREV(i)};
}

template <bool TRANSIENT>
inline void assembleTNode(const SolverState& s, RowEquation& r, int i, int j) {
    const CellGeometry a = scalarCell(s.grid, i, j);
    const FaceFlows f = scalarFlows(s, a, i, j);
    setHybridCoefficients(r, i, f, tConductances(s, a, i, j));
    const float APNEW = storage<TRANSIENT>(s.time, s.prop.DEN(i, j), a.VOL);
    const float APOLD = storage<TRANSIENT>(s.time, s.prop.DENPREV(i, j), a.VOL);
    setTransientAndImbalance(r, i, f, APNEW, APOLD, s.fld.TPREV(i, j), s.fld.T(i, j));
}

// Row J; the storage terms only in a transient run.
template <bool TRANSIENT>
inline void assembleTRow(const SolverState& s, RowEquation& r, int j) {
    for (int i = 2; i <= s.grid.ILAST; ++i) assembleTNode<TRANSIENT>(s, r, i, j);
}

// Every node, row by row: each row into a RowEquation, then into CoefBlock.
void assembleT(SolverState& s) {
    RowEquation row;
    for (int j = 2; j <= s.grid.JLAST; ++j) {
        if (s.time.STEADY)
            assembleTRow<false>(s, row, j);
        else
            assembleTRow<true>(s, row, j);
        storeRow(row, s.coef, nullptr, 2, s.grid.ILAST, j);
    }
}

}  // namespace

void CALCT(SolverState& s, ProblemHooks& problem) {
    // Assembly.
    assembleT(s);
    // Boundary conditions of the problem.
    problem.MODT(s);
    // Residual and relaxation.
    s.iter.RESENER = relaxAndMeasure<scalarCell>(s, s.fld.T, s.relax.URFT, 2, 2, nullptr);
    // Solve.
    solveEquation(s, s.solver.SOLVERT, s.sweep.TOLT, s.sweep.LITERT, s.fld.T, 2, 2);
}

}  // namespace fd
