#include "solver/line_solver.hpp"

#include <cmath>

#include "solver/residual.hpp"

namespace fd {

namespace {

float residualSum(const CoefBlock& c, const Field& phi, int JEND, int IEND, int JSTART,
                  int ISTART) {
    float rsum = 0.0f;
    for (int i = ISTART; i <= IEND; ++i)
        for (int j = JSTART; j <= JEND; ++j) rsum += std::fabs(nodeResidual(c, phi, i, j));
    return rsum;
}

}  // namespace

void ADISOL(SolverState& s, float TOL, int NSWEEP, Field& PHI, int JEND, int IEND, int JSTART,
            int ISTART) {
    int ns = 0;
    do {
        ++ns;
        LISOLI(s, PHI, JEND, IEND, JSTART, ISTART);
        LISOLJ(s, PHI, JEND, IEND, JSTART, ISTART);
        if (residualSum(s.coef, PHI, JEND, IEND, JSTART, ISTART) <= TOL) return;
    } while (NSWEEP > ns);
}

// P holds the forward-elimination coefficients, Q the right-hand sides of
// the line being solved, both indexed like the line.
void LISOLI(SolverState& s, Field& PHI, int JEND, int IEND, int JSTART, int ISTART) {
    const CoefBlock& c = s.coef;
    Line P, Q;
    P(JSTART - 1) = 0.0f;
    for (int i = ISTART; i <= IEND; ++i) {
        Q(JSTART - 1) = PHI(i, JSTART - 1);
        for (int j = JSTART; j <= JEND; ++j) {
            const float a = c.COEFN(i, j), b = c.COEFS(i, j), d = c.COEFP(i, j);
            const float rhs =
                c.COEFE(i, j) * PHI(i + 1, j) + c.COEFW(i, j) * PHI(i - 1, j) + c.SRCFIX(i, j);
            const float t = 1.0f / (d - b * P(j - 1));
            P(j) = a * t;
            Q(j) = (rhs + b * Q(j - 1)) * t;
        }
        for (int j = JEND; j >= JSTART; --j) PHI(i, j) = P(j) * PHI(i, j + 1) + Q(j);
    }
}

void LISOLJ(SolverState& s, Field& PHI, int JEND, int IEND, int JSTART, int ISTART) {
    const CoefBlock& c = s.coef;
    Line P, Q;
    P(ISTART - 1) = 0.0f;
    for (int j = JSTART; j <= JEND; ++j) {
        Q(ISTART - 1) = PHI(ISTART - 1, j);
        for (int i = ISTART; i <= IEND; ++i) {
            const float a = c.COEFE(i, j), b = c.COEFW(i, j), d = c.COEFP(i, j);
            const float rhs =
                c.COEFN(i, j) * PHI(i, j + 1) + c.COEFS(i, j) * PHI(i, j - 1) + c.SRCFIX(i, j);
            const float t = 1.0f / (d - b * P(i - 1));
            P(i) = a * t;
            Q(i) = (rhs + b * Q(i - 1)) * t;
        }
        for (int i = IEND; i >= ISTART; --i) PHI(i, j) = P(i) * PHI(i + 1, j) + Q(i);
    }
}

}  // namespace fd
