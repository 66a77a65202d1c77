// Boundary conditions of the step channel, applied to the assembled equation
// before its centre coefficient is formed. Geometry: inlet x = 0 for rows
// J = 2..JSTEP, step face x = 0 for rows JSTEP1..JLAST, cold wall y = 0, hot
// wall y = HLARGE, outlet x = DUCTLEN (column NI); gravity along -x. SI units.
// Wall terms use the scalar FLUIDVIS and FLUIDVIS/PRANDTL.
#include "problem/boundary.hpp"

namespace fd {

namespace {

// Wall shear of the U cells next to the upper and lower walls; the link to
// the wall node is cut.
void uWalls(SolverState& s) {
    const GridBlock& g = s.grid;
    CoefBlock& c = s.coef;
    const float mu = s.prop.FLUIDVIS;
    const float dTop = g.YFACE(g.NJ) - g.Y(g.JLAST);
    const float dBottom = g.Y(2) - g.YFACE(2);
    for (int i = 3; i <= g.ILAST; ++i) {
        c.SRCLIN(i, g.JLAST) -= mu / dTop * g.CELLDXU(i) * g.RAD(g.JLAST);
        c.COEFN(i, g.JLAST) = 0.0f;
    }
    for (int i = 3; i <= g.ILAST; ++i) {
        c.SRCLIN(i, 2) -= mu / dBottom * g.CELLDXU(i) * g.RAD(2);
        c.COEFS(i, 2) = 0.0f;
    }
}

// Mass rate entering through the inlet face (U in column 2).
float inletMassRate(const SolverState& s) {
    const GridBlock& g = s.grid;
    const Field& DEN = s.prop.DEN;
    float m = 0.0f;
    for (int j = 2; j <= g.JLAST; ++j)
        m += 0.5f * (DEN(1, j) + DEN(2, j)) * s.fld.U(2, j) * g.RAD(j) * g.CELLDY(j);
    return m;
}

// Outlet velocities: the last interior column plus one uniform correction
// that makes the outflow mass rate equal the inflow mass rate.
void uOutlet(SolverState& s) {
    const GridBlock& g = s.grid;
    const Field& DEN = s.prop.DEN;
    Field& U = s.fld.U;
    float S = 0.0f, F = 0.0f;
    for (int j = 2; j <= g.JLAST; ++j) {
        const float w = 0.5f * (DEN(g.ILAST, j) + DEN(g.ILAST - 1, j)) * g.RAD(j) * g.CELLDY(j);
        S += w;
        F += w * U(g.ILAST, j);
    }
    const float c = (inletMassRate(s) - F) / S;
    for (int j = 2; j <= g.JLAST; ++j) U(g.NI, j) = U(g.ILAST, j) + c;
}

// Weight of the fluid in each U cell, relative to fluid at TCOLD.
void uBuoyancy(SolverState& s) {
    const GridBlock& g = s.grid;
    const ProblemBlock& p = s.prob;
    const Field &DEN = s.prop.DEN, &T = s.fld.T;
    for (int i = 3; i <= g.ILAST; ++i)
        for (int j = 2; j <= g.JLAST; ++j)
            s.coef.SRCFIX(i, j) -= p.GRAV * DEN(i, j) * g.RAD(j) * g.CELLDXU(i) * g.CELLDY(j) *
                                   (1.0f + 2.0f * (p.TCOLD - T(i, j)) / (p.TCOLD + p.THOT));
}

}  // namespace

void MODU(SolverState& s) {
    uWalls(s);
    for (int j = s.prob.JSTEP1; j <= s.grid.JLAST; ++j) s.coef.COEFW(3, j) = 0.0f;  // step face
    uOutlet(s);
    uBuoyancy(s);
}

void MODV(SolverState& s) {
    const GridBlock& g = s.grid;
    CoefBlock& c = s.coef;
    const float d = g.X(2) - g.XFACE(2);  // step face shear
    for (int j = s.prob.JSTEP1; j <= g.JLAST; ++j) {
        c.SRCLIN(2, j) -= s.prop.FLUIDVIS / d * g.CELLDYV(j) * g.RADF(j);
        c.COEFW(2, j) = 0.0f;
    }
    for (int i = 2; i <= g.ILAST; ++i) c.COEFN(i, g.JLAST) = 0.0f;  // upper wall
    for (int i = 2; i <= g.ILAST; ++i) c.COEFS(i, 3) = 0.0f;        // lower wall
}

void MODP(SolverState& /*s*/) {}

namespace {

// A wall at fixed temperature: the link to the wall node becomes a
// conductance k over the half cell to the wall.
void tWalls(SolverState& s) {
    const GridBlock& g = s.grid;
    const ProblemBlock& p = s.prob;
    CoefBlock& c = s.coef;
    const float gamma = s.prop.FLUIDVIS / s.prop.PRANDTL;
    const int jl = g.JLAST;
    for (int i = 2; i <= g.ILAST; ++i) {
        const float k = gamma * g.CELLDX(i) * g.RAD(jl) / (g.YFACE(g.NJ) - g.Y(jl));
        c.SRCLIN(i, jl) -= k;
        c.SRCFIX(i, jl) += k * p.THOT;
        c.COEFN(i, jl) = 0.0f;
    }
    for (int i = 2; i <= g.ILAST; ++i) {
        const float k = gamma * g.CELLDX(i) * g.RAD(2) / (g.Y(2) - g.YFACE(2));
        c.SRCLIN(i, 2) -= k;
        c.SRCFIX(i, 2) += k * p.TCOLD;
        c.COEFS(i, 2) = 0.0f;
    }
}

}  // namespace

void MODT(SolverState& s) {
    tWalls(s);
    for (int j = s.prob.JSTEP1; j <= s.grid.JLAST; ++j) s.coef.COEFW(2, j) = 0.0f;  // adiabatic
    for (int j = 2; j <= s.grid.JLAST; ++j) s.fld.T(s.grid.NI, j) = s.fld.T(s.grid.ILAST, j);
}

}  // namespace fd
