#include "fields/field_transfer.hpp"

#include <algorithm>

namespace fd {

namespace {

// Where x lies among the nodes c(first..last): the node k below it
// (first <= k < last) and the fraction of the way to k+1, within 0..1, or
// beyond the end nodes, when extrapolate and there are two, the fraction
// past them along the end interval.
struct Bracket {
    int k;
    float w;
};

Bracket bracket(const Line& c, int first, int last, float x, bool extrapolate) {
    const bool line = extrapolate && last > first;
    if (x <= c(first)) return {first, line ? (x - c(first)) / (c(first + 1) - c(first)) : 0.0f};
    if (x >= c(last))
        return {last - 1, line ? 1.0f + (x - c(last)) / (c(last) - c(last - 1)) : 1.0f};
    const auto begin = c.v.begin() + (first - 1), end = c.v.begin() + last;
    const int k = static_cast<int>(std::upper_bound(begin, end, x) - c.v.begin());  // c(k+1) > x
    return {k, (x - c(k)) / (c(k + 1) - c(k))};
}

// The coarse nodes of one variable: its coordinates in x and y, the index
// ranges that hold values, and whether a fine node beyond them continues
// the end interval's line (else it takes the nearest coarse line).
struct Nodes {
    const Line& x;
    int i0, i1;
    const Line& y;
    int j0, j1;
    bool extrapolate = false;
};

float interpolate(const Field& f, const Nodes& n, float x, float y) {
    const Bracket bx = bracket(n.x, n.i0, n.i1, x, n.extrapolate),
                  by = bracket(n.y, n.j0, n.j1, y, n.extrapolate);
    const float south = (1.0f - bx.w) * f(bx.k, by.k) + bx.w * f(bx.k + 1, by.k);
    const float north = (1.0f - bx.w) * f(bx.k, by.k + 1) + bx.w * f(bx.k + 1, by.k + 1);
    return (1.0f - by.w) * south + by.w * north;
}

// Every fine node (xs(I), ys(J)) of I = ia..ib, J = ja..jb.
void carry(const Field& from, const Nodes& n, Field& to, const Line& xs, int ia, int ib,
           const Line& ys, int ja, int jb) {
    for (int j = ja; j <= jb; ++j)
        for (int i = ia; i <= ib; ++i) to(i, j) = interpolate(from, n, xs(i), ys(j));
}

// The scalar node lines with their boundary nodes moved onto the duct's
// faces: a boundary value (a wall's velocity or temperature, the inlet's)
// holds there, not at the mirror node outside.
Line onFaces(const Line& nodes, const Line& faces, int n) {
    Line l = nodes;
    l(1) = faces(2);
    l(n) = faces(n);
    return l;
}

// to += weight (to - from) over I = ia..ib, J = ja..jb.
void pushAway(Field& to, const Field& from, float weight, int ia, int ib, int ja, int jb) {
    for (int j = ja; j <= jb; ++j)
        for (int i = ia; i <= ib; ++i) to(i, j) += weight * (to(i, j) - from(i, j));
}

}  // namespace

void transferSolution(const SolverState& coarse, SolverState& fine) {
    const GridBlock &c = coarse.grid, &f = fine.grid;
    const Line x = onFaces(c.X, c.XFACE, c.NI), y = onFaces(c.Y, c.YFACE, c.NJ);
    const Nodes uNodes{c.XFACE, 2, c.NI, y, 1, c.NJ};
    const Nodes vNodes{x, 1, c.NI, c.YFACE, 2, c.NJ};
    const Nodes tNodes{x, 1, c.NI, y, 1, c.NJ};
    // The pressure has no boundary values: its interior nodes only, their
    // lines continued to the faces.
    const Nodes pNodes{c.X, 2, c.ILAST, c.Y, 2, c.JLAST, true};
    carry(coarse.fld.U, uNodes, fine.fld.U, f.XFACE, 3, f.ILAST, f.Y, 2, f.JLAST);
    carry(coarse.fld.V, vNodes, fine.fld.V, f.X, 2, f.ILAST, f.YFACE, 3, f.JLAST);
    carry(coarse.fld.P, pNodes, fine.fld.P, f.X, 2, f.ILAST, f.Y, 2, f.JLAST);
    carry(coarse.fld.T, tNodes, fine.fld.T, f.X, 2, f.ILAST, f.Y, 2, f.JLAST);
}

void extrapolateFromCoarser(const SolverState& coarser, float weight, SolverState& fine) {
    SolverState before = fine;
    transferSolution(coarser, before);
    const GridBlock& f = fine.grid;
    pushAway(fine.fld.U, before.fld.U, weight, 3, f.ILAST, 2, f.JLAST);
    pushAway(fine.fld.V, before.fld.V, weight, 2, f.ILAST, 3, f.JLAST);
    pushAway(fine.fld.P, before.fld.P, weight, 2, f.ILAST, 2, f.JLAST);
    pushAway(fine.fld.T, before.fld.T, weight, 2, f.ILAST, 2, f.JLAST);
}

}  // namespace fd
