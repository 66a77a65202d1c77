#include "common/format.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace fd {

namespace {

// Fits s into w columns, right-aligned, or gives asterisks.
std::string fit(const std::string& s, int w) {
    if (static_cast<int>(s.size()) > w) return fmtStars(w);
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// Drops the optional 0 before the point ("0.5" -> ".5", "-0.5" -> "-.5")
// when the text is one character too wide for its field.
std::string dropLeadingZero(std::string s, int w) {
    if (static_cast<int>(s.size()) <= w) return s;
    std::size_t z = (s[0] == '-') ? 1 : 0;
    if (s.size() > z + 1 && s[z] == '0' && s[z + 1] == '.') s.erase(z, 1);
    return s;
}

// NaN and infinities have no digits to lay out; they are named instead.
bool notFinite(double v, int w, std::string& out) {
    if (std::isfinite(v)) return false;
    out = fit(std::isnan(v) ? "NaN" : (v < 0 ? "-Inf" : "Inf"), w);
    return true;
}

double noNegativeZero(double v) { return v == 0.0 ? 0.0 : v; }

// The decimal exponent e of v after rounding to d significant digits, so that
// the rounded magnitude lies in [10^e, 10^(e+1)).
int roundedExponent(double v, int d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", d - 1, std::fabs(v));
    const char* e = std::strchr(buf, 'e');
    return std::atoi(e + 1);
}

std::string exponentPart(int e) {
    char buf[16];
    if (std::abs(e) <= 99)
        std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    else  // three exponent digits take the place of the letter
        std::snprintf(buf, sizeof buf, "%c%03d", e < 0 ? '-' : '+', std::abs(e));
    return buf;
}

// Fixed form used by the general layouts: d - k decimals in w - 4 columns,
// then four blanks.
std::string generalFixed(double v, int w, int d) {
    int k = 0;
    if (v != 0.0) {
        int e = roundedExponent(v, d);
        k = e >= 0 ? e + 1 : 0;
    }
    int decimals = (v == 0.0) ? d - 1 : d - k;
    return fmtFixed(v, w - 4, decimals) + "    ";
}

bool inFixedRange(double v, int d) {
    if (v == 0.0) return true;
    int e = roundedExponent(v, d);
    return e >= -1 && e < d;
}

}  // namespace

std::string fmtStars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

std::string fmtInt(long long v, int w) { return fit(std::to_string(v), w); }

std::string fmtFixed(double v, int w, int d) {
    std::string out;
    if (notFinite(v, w, out)) return out;
    char buf[512];
    std::snprintf(buf, sizeof buf, "%#.*f", d, noNegativeZero(v));
    return fit(dropLeadingZero(buf, w), w);
}

std::string fmtSci(double v, int w, int d) {
    std::string out;
    if (notFinite(v, w, out)) return out;
    v = noNegativeZero(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%#.*e", d, v);
    std::string s(buf);
    std::size_t epos = s.find('e');
    int e = std::atoi(s.c_str() + epos + 1);
    std::string mant = s.substr(0, epos);
    if (d == 0 && !mant.empty() && mant.back() != '.') mant += '.';
    return fit(mant + exponentPart(e), w);
}

std::string fmtExp(double v, int w, int d) {
    std::string out;
    if (notFinite(v, w, out)) return out;
    v = noNegativeZero(v);
    std::string digits;
    int e = 0;
    if (v == 0.0) {
        digits.assign(static_cast<std::size_t>(d), '0');
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", d - 1, std::fabs(v));
        std::string s(buf);
        std::size_t epos = s.find('e');
        for (std::size_t k = 0; k < epos; ++k)
            if (s[k] != '.') digits += s[k];
        e = std::atoi(s.c_str() + epos + 1) + 1;
    }
    std::string t = std::string(v < 0 ? "-" : "") + "0." + digits + exponentPart(e);
    return fit(dropLeadingZero(t, w), w);
}

std::string fmtGen(double v, int w, int d) {
    std::string out;
    if (notFinite(v, w, out)) return out;
    return inFixedRange(v, d) ? generalFixed(v, w, d) : fmtExp(v, w, d);
}

std::string fmtSciGen(double v, int w, int d) {
    std::string out;
    if (notFinite(v, w, out)) return out;
    return inFixedRange(v, d) ? generalFixed(v, w, d) : fmtSci(v, w, d);
}

std::string fmtFree(double v) { return fmtGen(v, 15, 6); }

std::string padLeft(std::string_view text, int w) {
    std::size_t n = static_cast<std::size_t>(w);
    if (text.size() >= n) return std::string(text.substr(0, n));
    return std::string(n - text.size(), ' ') + std::string(text);
}

std::string padRight(std::string_view text, int w) {
    std::size_t n = static_cast<std::size_t>(w);
    if (text.size() >= n) return std::string(text.substr(0, n));
    return std::string(text) + std::string(n - text.size(), ' ');
}

}  // namespace fd
