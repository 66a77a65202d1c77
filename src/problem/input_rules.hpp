// The value rules the problem file must meet for the solver to run at all.
// Each check names the line and the rule broken through ProbLines::fail, e.g.
// "PROB.INP line 12 (JSTEP): 40 is outside 2..NJ-2 = 2..32".
#pragma once

#include <string>

#include "problem/prob_lines.hpp"

namespace fd {

// The shortest text that reads back as v (0.01, 1e-05).
std::string realText(float v);

// v > 0; what names the bound when it is not 0 ("HSMALL = 0.01").
void requireAbove(ProbLines& r, int n, const char* field, float v, float bound,
                  const std::string& what = "0");
void requireAtLeast(ProbLines& r, int n, const char* field, int v, int lo);
// lo <= v <= hi; rule spells the bounds by name ("2..NJ-2").
void requireWithin(ProbLines& r, int n, const char* field, int v, int lo, int hi, const char* rule);

}  // namespace fd
