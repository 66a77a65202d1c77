// The value rules the problem file must meet for the solver to run at all.
// Each check names the line and the rule broken through ProbLines::fail, e.g.
// "PROB.INP line 12 (JSTEP): 40 is outside 2..NJ-2 = 2..32".
#pragma once

#include <string>

#include "problem/prob_lines.hpp"
#include "solver/field.hpp"

namespace fd {

// The shortest text that reads back as v (0.01, 1e-05).
std::string realText(float v);

// v > 0; what names the bound when it is not 0 ("HSMALL = 0.01").
void requireAbove(ProbLines& r, int n, const char* field, float v, float bound,
                  const std::string& what = "0");
void requireAtLeast(ProbLines& r, int n, const char* field, int v, int lo);
// lo <= v <= hi; rule spells the bounds by name ("2..NJ-2").
void requireWithin(ProbLines& r, int n, const char* field, int v, int lo, int hi, const char* rule);

// The first node k of a(first..last) that is not finite, not above a(k-1),
// or without a finite positive spacing and a finite face (midpoint) to
// a(k-1); 0 when all are sound.
int firstUnsoundNode(const Line& a, int first, int last);
// a(first..last) sound, else the failure names line n and its value v:
// "3e+38 gives X(12) = inf, outside the range of a real".
void requireSoundNodes(ProbLines& r, int n, const char* field, float v, const Line& a, char name,
                       int first, int last);

}  // namespace fd
