// The grid node of the zoom window nearest to a point typed by the user
// (metres), widened by one node outwards but never onto a boundary node.
#pragma once

#include "solver/state.hpp"

namespace fd {

inline constexpr int CORNER_LOWER_LEFT = 1;
inline constexpr int CORNER_UPPER_RIGHT = 2;

// The nearest interior node (the last one in column order among equally
// near ones); MODE 1 steps one node down and left, MODE 2 one node up and
// right, any other MODE keeps the nearest node.
void NODEFIND(const SolverState& s, float X, float Y, int& I, int& J, int MODE);

}  // namespace fd
