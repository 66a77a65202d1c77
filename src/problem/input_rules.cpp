#include "problem/input_rules.hpp"

#include <charconv>

namespace fd {

std::string realText(float v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

void requireAbove(ProbLines& r, int n, const char* field, float v, float bound,
                  const std::string& what) {
    if (!(v > bound)) r.fail(n, field, realText(v) + " is not above " + what);
}

void requireAtLeast(ProbLines& r, int n, const char* field, int v, int lo) {
    if (v < lo) r.fail(n, field, std::to_string(v) + " is below " + std::to_string(lo));
}

void requireWithin(ProbLines& r, int n, const char* field, int v, int lo, int hi,
                   const char* rule) {
    if (v < lo || v > hi) {
        r.fail(n, field,
               std::to_string(v) + " is outside " + rule + " = " + std::to_string(lo) + ".." +
                   std::to_string(hi));
    }
}

}  // namespace fd
