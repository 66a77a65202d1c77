// The value texts of the plot legends: each value in the 11-wide general
// format with three significant digits, its trailing blanks dropped (the
// leading ones stay, so the values of a legend line up).
#pragma once

#include <string>

namespace fd {

std::string legendValue(float v);

// One legend row: a blank, the lower value, " ..." and the upper value.
std::string legendRow(float lower, float upper);

}  // namespace fd
