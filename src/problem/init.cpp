#include "problem/init.hpp"

namespace fd {

namespace {

void inletProfile(SolverState& s) {
    const ProblemBlock& p = s.prob;
    for (int j = 2; j <= s.grid.JLAST; ++j) {
        float u = 0.0f;  // step wall above the opening
        if (j <= p.JSTEP) {
            const float y = s.grid.Y(j);
            u = p.PARABOLIC ? 6.0f * p.UIN * y * (p.HSMALL - y) / (p.HSMALL * p.HSMALL) : p.UIN;
        }
        s.fld.U(2, j) = u;
    }
}

void ductVelocity(SolverState& s) {
    const float u = (s.prob.HSMALL / s.prob.HLARGE) * s.prob.UIN;
    for (int i = 3; i <= s.grid.NI; ++i)
        for (int j = 2; j <= s.grid.JLAST; ++j) s.fld.U(i, j) = u;
}

void temperature(SolverState& s) {
    const GridBlock& g = s.grid;
    const ProblemBlock& p = s.prob;
    const float grad = (p.THOT - p.TCOLD) / (g.Y(g.JLAST) - g.Y(2));
    for (int i = 2; i <= g.NI; ++i) {
        s.fld.T(i, g.NJ) = p.THOT;
        for (int j = 2; j <= g.JLAST; ++j) s.fld.T(i, j) = p.TCOLD + (g.Y(j) - g.Y(2)) * grad;
    }
    for (int j = 2; j <= p.JSTEP; ++j) {
        s.fld.T(2, j) = p.TCOLD;
        s.fld.T(1, j) = p.TCOLD;
    }
}

}  // namespace

void INIT(SolverState& s) {
    inletProfile(s);
    ductVelocity(s);
    ProblemBlock& p = s.prob;
    p.REYNOLD = (p.HSMALL / p.HLARGE) * p.UIN * s.prop.FLUIDDEN * p.HLARGE / s.prop.FLUIDVIS;
    temperature(s);
    p.INFLOW = p.UIN * p.HSMALL;
    s.iter.NORMUMOM = p.INFLOW;
    s.iter.NORMVMOM = p.INFLOW;
}

void PROPS(SolverState& /*s*/) {}

}  // namespace fd
