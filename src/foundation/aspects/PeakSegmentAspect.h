#pragma once

// The levels at which the segments of a peak bar light.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/Numbers.h"
#include "foundation/settings/Setting.h"

namespace sorvex {

inline constexpr int kPeakSegmentCount = 14;

// In dB. Segment 0 lights at any sound, and its level is fixed.
inline constexpr std::array<Extended, kPeakSegmentCount> kDefaultPeakSegments{-999, -40, -30, -20, -15, -10,  -8,
                                                                              -6,   -4,  -3,  -2,  -1,  -0.5, 0};

class IPropPeakSegmentLevels : public virtual Aspect {
public:
    Extended GetSegment(int index) const { return index == 0 ? kDefaultPeakSegments[0] : segments_.Get(index); }
    void SetSegment(int index, Extended db) { segments_.Set(index, db); }
    // Segments below this index never take the peak hold.
    virtual std::uint8_t GetInvalidateHold() const = 0;
    virtual void SetInvalidateHold(std::uint8_t index) = 0;

protected:
    // The levels are stored under the prefix and their index.
    explicit IPropPeakSegmentLevels(const std::wstring& prefix)
        : segments_(*this, prefix, std::span(kDefaultPeakSegments).subspan(1), 1) {}

private:
    SettingArray<Extended> segments_;
};

}  // namespace sorvex
