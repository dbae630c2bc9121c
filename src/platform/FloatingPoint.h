#pragma once

#include <xmmintrin.h>

#include <cstdint>

#include "platform/Scope.h"

namespace sorvex {

// A host may leave the floating-point units in any mode. Inside this scope both mask all exceptions and round
// to nearest, and the x87 works at full precision.
class [[nodiscard]] FloatingPointScope : Pinned {
public:
    FloatingPointScope() {
        asm volatile("fnstcw %0" : "=m"(hostX87_));
        Load(kX87Mode, kSseMode);
    }
    ~FloatingPointScope() { Load(hostX87_, hostSse_); }

private:
    static constexpr std::uint16_t kX87Mode = 0x133F;
    static constexpr unsigned kSseMode = 0x1F80;

    // Pending exceptions are cleared first, or unmasking them would raise one in the host's code.
    static void Load(std::uint16_t x87, unsigned sse) {
        asm volatile("fnclex; fldcw %0" : : "m"(x87) : "memory");
        _mm_setcsr(sse);
    }

    std::uint16_t hostX87_ = 0;
    unsigned hostSse_ = _mm_getcsr();
};

}  // namespace sorvex
