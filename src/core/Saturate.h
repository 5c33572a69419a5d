#pragma once
// Counts, energy, versions and clock values that outside input (a save, a
// server reply) may push to the edge of their type: sums stop at the edge
// instead of wrapping, which C++ leaves undefined for signed types.
#include <cstdint>
#include <limits>

template <class T>
constexpr T SaturatingAdd(T a, T b) {
    T out{};
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <class T>
constexpr T SaturatingSub(T a, T b) {
    T out{};
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// A wide value brought into int, stopping at its ends.
constexpr int ClampToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
