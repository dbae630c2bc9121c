#include "platform/Clock.h"

#include <windows.h>

#include <algorithm>

namespace sorvex {

double Now() {
    constexpr double kTicksPerDay = 864e9;
    constexpr double kDaysFrom1601To1899 = 109205;
    FILETIME utc;
    FILETIME local;
    GetSystemTimeAsFileTime(&utc);
    FileTimeToLocalFileTime(&utc, &local);
    const std::uint64_t ticks = std::uint64_t{local.dwHighDateTime} << 32 | local.dwLowDateTime;
    return static_cast<double>(ticks) / kTicksPerDay - kDaysFrom1601To1899;
}

std::int64_t PerformanceCounter() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

std::int64_t PerformanceTicksPerMs() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return std::max<std::int64_t>(frequency.QuadPart / 1000, 1);
}

}  // namespace sorvex
