#pragma once

#include <cstdint>

namespace sorvex {

// Local time in days since 30 December 1899; the fraction is the time of day.
double Now();

std::int64_t PerformanceCounter();
std::int64_t PerformanceTicksPerMs();

}  // namespace sorvex
