// Grid arrays of the solver. Capacity NMAX = 48 in each direction, indices
// 1-based; a 2-D array stores I fastest over the full 48-element first
// dimension whatever NI is (the saved-field file relies on that order).
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace fd {

inline constexpr int NMAX = 48;
// The smallest grid the solver and the step problem work on: boundary
// nodes around one interior column and two interior rows.
inline constexpr int MIN_NI = 3;
inline constexpr int MIN_NJ = 4;

// A value line of 48 reals, element (i) for i = 1..48.
struct Line {
    std::array<float, NMAX> v{};

    float& operator()(int i) {
        assert(i >= 1 && i <= NMAX);
        return v[static_cast<std::size_t>(i - 1)];
    }
    float operator()(int i) const {
        assert(i >= 1 && i <= NMAX);
        return v[static_cast<std::size_t>(i - 1)];
    }
    void fill(float x) { v.fill(x); }
};

// A 48 x 48 array, element (i, j), I fastest in memory.
template <typename T>
struct Grid2D {
    std::array<T, NMAX * NMAX> v{};

    static constexpr std::size_t index(int i, int j) {
        return static_cast<std::size_t>((i - 1) + (j - 1) * NMAX);
    }
    T& operator()(int i, int j) {
        assert(i >= 1 && i <= NMAX && j >= 1 && j <= NMAX);
        return v[index(i, j)];
    }
    T operator()(int i, int j) const {
        assert(i >= 1 && i <= NMAX && j >= 1 && j <= NMAX);
        return v[index(i, j)];
    }
    void fill(T x) { v.fill(x); }
};

using Field = Grid2D<float>;
using ByteField = Grid2D<std::uint8_t>;  // one-byte logicals

}  // namespace fd
