// Fields a diverged solve leaves hold NaN or Inf. Plots leave such values out
// of every extreme and legend, skip what touches them, and say so in a note.
#pragma once

#include <cmath>
#include <string_view>

namespace fd {

inline constexpr std::string_view NONFINITE_NOTE = "field holds non-finite values";
inline constexpr int NOTE_ROW = 3, NOTE_COL = 3;  // text cell of the plots' notes

inline bool finite(float v) { return std::isfinite(v); }

}  // namespace fd
