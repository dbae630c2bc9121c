#include "foundation/Random.h"

#include <random>

#include "platform/Clock.h"

namespace sorvex {

int Random(int count) {
    static std::mt19937 source(static_cast<std::uint32_t>(PerformanceCounter()));
    return count > 0 ? std::uniform_int_distribution(0, count - 1)(source) : 0;
}

}  // namespace sorvex
