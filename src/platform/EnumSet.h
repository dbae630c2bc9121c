#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>

namespace sorvex {

// A set of enumerators, held as one bit for each.
template <class Enum, class Bits = std::uint32_t>
class EnumSet {
public:
    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<Enum> members) {
        for (const Enum member : members) Set(member);
    }
    static constexpr EnumSet FromMask(Bits mask) {
        EnumSet set;
        set.mask_ = mask;
        return set;
    }

    constexpr Bits Mask() const { return mask_; }
    constexpr bool IsEmpty() const { return mask_ == 0; }
    constexpr bool Has(Enum member) const { return (mask_ & Bit(member)) != 0; }

    constexpr void Set(Enum member, bool present = true) {
        mask_ = static_cast<Bits>(present ? mask_ | Bit(member) : mask_ & ~Bit(member));
    }
    constexpr void Clear(Enum member) { Set(member, false); }
    // Whether it was present; clears it.
    constexpr bool Take(Enum member) {
        const bool present = Has(member);
        Clear(member);
        return present;
    }

    friend constexpr EnumSet operator|(EnumSet a, EnumSet b) { return FromMask(a.mask_ | b.mask_); }
    friend constexpr EnumSet operator&(EnumSet a, EnumSet b) { return FromMask(a.mask_ & b.mask_); }
    friend constexpr bool operator==(EnumSet, EnumSet) = default;

private:
    // A stored value may lie outside the enumeration; no set holds such a one.
    static constexpr Bits Bit(Enum member) {
        const auto index = static_cast<unsigned>(member);
        return index < std::numeric_limits<Bits>::digits ? static_cast<Bits>(Bits{1} << index) : Bits{0};
    }

    Bits mask_ = 0;
};

}  // namespace sorvex
