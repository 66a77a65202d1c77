#include "common/format.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace fd {

namespace {

// Fits s into w columns, right-aligned, or gives asterisks.
std::string fit(std::string_view s, int w) {
    if (static_cast<int>(s.size()) > w) return fmtStars(w);
    std::string out(static_cast<std::size_t>(w) - s.size(), ' ');
    out += s;
    return out;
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

// The digits printf's %.*e or %.*f would give (both convert exactly and
// round correctly, as std::to_chars does in the same layouts, without the C
// library's multi-precision path); a negative precision means 6, as in
// printf. Empty when the text does not fit the buffer.
struct Printed {
    char buf[400];
    std::size_t n = 0;
    Printed(double v, std::chars_format f, int precision) {
        const auto r = std::to_chars(buf, buf + sizeof buf, v, f, precision < 0 ? 6 : precision);
        if (r.ec == std::errc()) n = static_cast<std::size_t>(r.ptr - buf);
    }
    std::string_view text() const { return {buf, n}; }
};

// Mantissa and decimal exponent of v in %.*e layout.
struct Scientific {
    std::string_view mantissa;
    int exponent;
};

Scientific splitScientific(const Printed& p) {
    const std::string_view t = p.text();
    const std::size_t epos = t.find('e');  // then a sign and two or three digits
    if (epos == std::string_view::npos) return {t, 0};
    int e = 0;
    for (char c : t.substr(epos + 2)) e = 10 * e + (c - '0');
    return {t.substr(0, epos), t[epos + 1] == '-' ? -e : e};
}

// The decimal exponent e of v after rounding to d significant digits, so that
// the rounded magnitude lies in [10^e, 10^(e+1)).
int roundedExponent(double v, int d) {
    return splitScientific(Printed(std::fabs(v), std::chars_format::scientific, d - 1)).exponent;
}

std::string exponentPart(int e) {
    const int a = std::abs(e);  // below 1000 for every double
    char buf[8];
    char* p = buf;
    if (a <= 99) *p++ = 'E';  // three exponent digits take the place of the letter
    *p++ = e < 0 ? '-' : '+';
    if (a > 99) *p++ = static_cast<char>('0' + a / 100);
    *p++ = static_cast<char>('0' + a / 10 % 10);
    *p++ = static_cast<char>('0' + a % 10);
    return std::string(buf, p);
}

// The general layouts: the fixed form when v, rounded to d significant
// digits, lies in [0.1, 10^d) or is 0, with d - k decimals in w - 4
// columns and then four blanks (k digits before the point); the exponent
// form otherwise. The rounded exponent is found once.
template <class ExponentForm>
std::string general(double v, int w, int d, ExponentForm exponentForm) {
    std::string out;
    if (notFinite(v, w, out)) return out;
    if (v == 0.0) return fmtFixed(v, w - 4, d - 1) + "    ";
    const int e = roundedExponent(v, d);
    if (e < -1 || e >= d) return exponentForm(v, w, d);
    const int k = e >= 0 ? e + 1 : 0;
    return fmtFixed(v, w - 4, d - k) + "    ";
}

}  // namespace

std::string fmtStars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

std::string fmtInt(long long v, int w) { return fit(std::to_string(v), w); }

// The point is always written, also with no decimals ("12.").
std::string fmtFixed(double v, int w, int d) {
    std::string out;
    if (notFinite(v, w, out)) return out;
    const Printed p(noNegativeZero(v), std::chars_format::fixed, d);
    if (p.n == 0) return fmtStars(w);
    std::string s(p.text());
    if (s.find('.') == std::string::npos) s += '.';
    return fit(dropLeadingZero(std::move(s), w), w);
}

std::string fmtSci(double v, int w, int d) {
    std::string out;
    if (notFinite(v, w, out)) return out;
    const Printed p(noNegativeZero(v), std::chars_format::scientific, d);
    const Scientific sci = splitScientific(p);
    std::string mant(sci.mantissa);
    if (mant.find('.') == std::string::npos) mant += '.';
    return fit(mant + exponentPart(sci.exponent), w);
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
        const Printed p(std::fabs(v), std::chars_format::scientific, d - 1);
        const Scientific sci = splitScientific(p);
        for (char c : sci.mantissa)
            if (c != '.') digits += c;
        e = sci.exponent + 1;
    }
    std::string t = std::string(v < 0 ? "-" : "") + "0." + digits + exponentPart(e);
    return fit(dropLeadingZero(t, w), w);
}

std::string fmtGen(double v, int w, int d) { return general(v, w, d, fmtExp); }

std::string fmtSciGen(double v, int w, int d) { return general(v, w, d, fmtSci); }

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
