// Round tick values for the axes and colour bars of figures: steps of 1, 2
// or 5 times a power of ten ("nice numbers", Heckbert 1990), written as
// plain decimals with as many digits as the step needs.
#pragma once

#include <string>
#include <vector>

namespace fd {

// The nice number near x > 0: rounded (1, 2, 5, 10 times 10^k nearest) or
// the next one at or above it.
double niceNumber(double x, bool round);

struct TickSet {
    std::vector<double> values;  // ascending, inside [lo, hi] (a little slack)
    double step = 0;
};

// About target ticks (at least 2) at multiples of a nice step inside
// [lo, hi]; no ticks for a range that is not finite or empty.
TickSet niceTicks(double lo, double hi, int target);

// The next finer nice step below step (5 -> 2 -> 1 -> 0.5 ...).
double finerStep(double step);

// Multiples of step inside [lo, hi].
TickSet ticksAtStep(double lo, double hi, double step);

// A tick value as text: plain decimals with the digits the step needs,
// a true minus sign, no "-0".
std::string tickText(double value, double step);

// A number as a reader writes it: up to 4 significant digits, plain
// decimals between 1e-4 and 1e6, a true minus sign (0.1, 2.5, 1200);
// outside that range up to 3 digits times a power of ten (2.5 × 10⁻⁵, 10⁻⁵).
std::string plainNumber(double value);

// 10 to the power e with the exponent in superscript digits ("10⁻³").
std::string powerOfTen(int e);

}  // namespace fd
