#include "plots/nice_ticks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fd {

double niceNumber(double x, bool round) {
    // A range that round-off put a hair above a nice number (0.2f m is
    // 200.0000030 mm) still counts as that number.
    constexpr double HAIR = 1 + 1e-6;
    const double e = std::floor(std::log10(x / HAIR));
    const double p = std::pow(10.0, e);
    const double f = x / p;
    double nice = 10;
    if (round)
        nice = f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10;
    else
        nice = f <= HAIR ? 1 : f <= 2 * HAIR ? 2 : f <= 5 * HAIR ? 5 : 10;
    return nice * p;
}

double finerStep(double step) {
    const double e = std::floor(std::log10(step) + 1e-9);
    const double f = step / std::pow(10.0, e);
    if (f > 4) return 2 * std::pow(10.0, e);
    if (f > 1.5) return std::pow(10.0, e);
    return 0.5 * std::pow(10.0, e);
}

TickSet ticksAtStep(double lo, double hi, double step) {
    TickSet t;
    t.step = step;
    if (!(step > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return t;
    const double slack = step * 1e-6;
    const double first = std::ceil((lo - slack) / step);
    for (double k = first; k * step <= hi + slack; k += 1) {
        t.values.push_back(k * step);
        if (t.values.size() > 1000) break;
    }
    return t;
}

TickSet niceTicks(double lo, double hi, int target) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo)) return {};
    target = std::max(target, 2);
    const double range = niceNumber(hi - lo, false);
    double step = niceNumber(range / (target - 1), true);
    TickSet t = ticksAtStep(lo, hi, step);
    // Too few inside the range (a reader wants four labels where there is
    // room for them): a finer step.
    while (static_cast<int>(t.values.size()) < std::min(target, 4)) {
        step = finerStep(step);
        t = ticksAtStep(lo, hi, step);
    }
    return t;
}

std::string tickText(double value, double step) {
    const int digits = std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 12);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, value);
    std::string t = buf;
    if (t.find_first_not_of("-0.") == std::string::npos)
        return digits ? t.substr(t[0] == '-') : "0";
    if (t[0] == '-') t = "\u2212" + t.substr(1);
    return t;
}

std::string powerOfTen(int e) {
    static const char* const DIGITS[10] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                           "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string t = "10";
    if (e < 0) t += "\u207b";
    for (char c : std::to_string(std::abs(e))) t += DIGITS[c - '0'];
    return t;
}

std::string plainNumber(double value) {
    char buf[64];
    const double a = std::fabs(value);
    const std::string sign = value < 0 ? "\u2212" : "";
    if (a != 0 && std::isfinite(a) && (a < 1e-4 || a >= 1e6)) {
        int e = static_cast<int>(std::floor(std::log10(a)));
        double m = std::round(a / std::pow(10.0, e) * 100) / 100;  // 3 digits
        if (m >= 10) {
            m /= 10;
            ++e;
        }
        if (m == 1) return sign + powerOfTen(e);
        std::snprintf(buf, sizeof buf, "%.3g", m);
        return sign + buf + " \u00d7 " + powerOfTen(e);
    }
    std::snprintf(buf, sizeof buf, "%.4g", a);
    return sign + buf;
}

}  // namespace fd
