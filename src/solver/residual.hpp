// The residual of the five-point equation at one node, in the order the line
// solver and the relaxation stage both measure it:
// COEFN*phiN + COEFS*phiS + COEFE*phiE + COEFW*phiW - COEFP*phiP + SRCFIX.
#pragma once

#include "solver/state.hpp"

namespace fd {

inline float nodeResidual(const CoefBlock& c, const Field& phi, int i, int j) {
    return c.COEFN(i, j) * phi(i, j + 1) + c.COEFS(i, j) * phi(i, j - 1) +
           c.COEFE(i, j) * phi(i + 1, j) + c.COEFW(i, j) * phi(i - 1, j) -
           c.COEFP(i, j) * phi(i, j) + c.SRCFIX(i, j);
}

}  // namespace fd
