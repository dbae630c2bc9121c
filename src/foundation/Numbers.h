#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/Geometry.h"

namespace sorvex {

// The x87's 80 bits, on both architectures.
using Extended = long double;

// Truncates toward zero. A value out of range saturates, and NaN gives 0.
template <std::integral Integer, std::floating_point Real>
constexpr Integer SaturatingCast(Real value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    if (value <= static_cast<Real>(Limits::min())) return Limits::min();
    return value == value ? static_cast<Integer>(value) : Integer{0};
}

constexpr std::int64_t RoundHalfAwayFromZero(Extended x) {
    return SaturatingCast<std::int64_t>(x >= 0 ? x + 0.5L : x - 0.5L);
}
constexpr int SafeRound(Extended x) {
    return SaturatingCast<int>(x >= 0 ? x + 0.5L : x - 0.5L);
}
constexpr int SafeTrunc(Extended x) {
    return SaturatingCast<int>(x);
}
inline int SafeCeil(Extended x) {
    return SaturatingCast<int>(std::ceil(x));
}
inline int SafeFloor(Extended x) {
    return SaturatingCast<int>(std::floor(x));
}

// Unlike std::clamp these allow min > max; the lower limit is tested first.
constexpr int EnsureRangeInt(int value, int min, int max) {
    return value < min ? min : value > max ? max : value;
}
constexpr Extended EnsureRangeFloat(Extended value, Extended min, Extended max) {
    return value < min ? min : value > max ? max : value;
}
constexpr Size EnsureRangeSize(Size size, Size min, Size max) {
    return {EnsureRangeInt(size.width, min.width, max.width), EnsureRangeInt(size.height, min.height, max.height)};
}

// Both map a value linearly from one range onto another. The first rounds before it adds dstLow, the second after.
constexpr int ScaleInt(int value, int srcLow, int srcHigh, int dstLow, int dstHigh) {
    if (srcLow == srcHigh) return dstLow;
    const Extended offset = (Extended(value) - srcLow) / (Extended(srcHigh) - srcLow) * (Extended(dstHigh) - dstLow);
    return SafeTrunc(Extended(SafeRound(offset)) + dstLow);
}
constexpr int ScaleFloat(Extended value, Extended srcLow, Extended srcHigh, Extended dstLow, Extended dstHigh) {
    return SafeRound(srcLow == srcHigh ? dstLow : (value - srcLow) / (srcHigh - srcLow) * (dstHigh - dstLow) + dstLow);
}

// Some counts and sizes are stored in a byte whose top bit does not count.
constexpr std::uint8_t LowSevenBits(std::uint8_t stored) {
    return stored & 0x7F;
}
template <class Enum, class = std::underlying_type_t<Enum>>
constexpr Enum LowSevenBits(Enum choice) {
    return static_cast<Enum>(LowSevenBits(static_cast<std::uint8_t>(choice)));
}

// A stored choice as it is to be used: itself up to the last known one, else the fallback.
template <class Enum>
constexpr Enum KnownOr(Enum choice, Enum last, Enum fallback = Enum{}) {
    return choice <= last ? choice : fallback;
}

// A stored number as it is to be used: itself within min..max, else the fallback.
template <std::floating_point Real>
constexpr Real WithinOr(Real value, std::type_identity_t<Real> min, std::type_identity_t<Real> max, Real fallback) {
    return value >= min && value <= max ? value : fallback;
}

}  // namespace sorvex
