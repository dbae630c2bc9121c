#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace sorvex {

// The three windows over which VU levels are averaged, shortest first.
enum class VUSensitivity : std::uint8_t { High, Normal, Low };

inline constexpr std::array kVUSensitivities{VUSensitivity::High, VUSensitivity::Normal, VUSensitivity::Low};

// One value for each window. A stored sensitivity beyond the last reads the last.
template <class T>
struct PerSensitivity {
    std::array<T, kVUSensitivities.size()> values{};

    constexpr T& operator[](VUSensitivity sensitivity) { return values[Index(sensitivity)]; }
    constexpr const T& operator[](VUSensitivity sensitivity) const { return values[Index(sensitivity)]; }

private:
    static constexpr std::size_t Index(VUSensitivity sensitivity) {
        return static_cast<std::size_t>(std::min(sensitivity, VUSensitivity::Low));
    }
};

}  // namespace sorvex
