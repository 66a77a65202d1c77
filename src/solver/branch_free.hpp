// A choice between two reals already computed, without a branch: the
// result is bit for bit one of them. Loops over a row of nodes use it
// where a rule picks one of two values, so that the row vectorises (the
// compiler does not move floating-point work out of a branch by itself).
#pragma once

#include <bit>
#include <cstdint>

namespace fd {

inline float choose(bool condition, float ifTrue, float ifFalse) {
    const std::uint32_t m = 0u - static_cast<std::uint32_t>(condition);
    return std::bit_cast<float>((std::bit_cast<std::uint32_t>(ifTrue) & m) |
                                (std::bit_cast<std::uint32_t>(ifFalse) & ~m));
}

}  // namespace fd
