/*
 * Gathers the stored settings of the peak meter. Each of the small aspect classes wraps one named
 * setting with its default, and TPeakMeterProperty joins them with shared ones for channel,
 * colours, hold time and segment levels. CalcPeakLayout reads the thickness, label position and
 * orientation from here, and GetGuideLabels supplies the texts it measures.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/aspects/ChannelAspect.h"
#include "foundation/aspects/ColorAspects.h"
#include "foundation/aspects/LevelAspects.h"
#include "foundation/aspects/PeakSegmentAspect.h"
#include "foundation/settings/MeterProperty.h"

namespace sorvex {

// In the vertical style the bars run upwards, and the requested height, not the width, decides
// their length.
enum class Appearance : std::uint8_t { Horizontal, Vertical };

// Inheriting Aspect virtually lets the aspects declared here share a single Aspect object once a
// property class joins them.
class IPropMeterAppearance : public virtual Aspect {
public:
    Appearance GetAppearance() const { return *appearance_; }
    void SetAppearance(Appearance appearance) { appearance_.Set(appearance); }

private:
    Setting<Appearance> appearance_{*this, L"Appearance", Appearance::Horizontal};
};

// Counts as a height for horizontal bars and as a width for vertical ones.
class IPropSegmentWidthOrHeight : public virtual Aspect {
public:
    // The thickness of a bar.
    std::uint8_t GetSegmentWH() const { return *segmentWH_; }
    void SetSegmentWH(std::uint8_t pixels) { segmentWH_.Set(pixels); }

private:
    Setting<std::uint8_t> segmentWH_{*this, L"SegmentWH", 4};
};

// With a single bar, CalcPeakLayout treats Center like TopOrLeft and puts the labels before the
// bar.
enum class GuideLabelPosition : std::uint8_t {
    Center,  // between the bars, where there are two
    TopOrLeft,
};

class IPropGuideLabelPosition : public virtual Aspect {
public:
    GuideLabelPosition GetGuideLabelPosition() const { return *guideLabelPosition_; }
    void SetGuideLabelPosition(GuideLabelPosition position) { guideLabelPosition_.Set(position); }

private:
    Setting<GuideLabelPosition> guideLabelPosition_{*this, L"GuideLabelPosition", GuideLabelPosition::Center};
};

enum class GuideLabelColors : std::uint8_t {
    ForegroundAndSegment2,  // split at the level from which segments take colour 2
    SameAsSegment,
};

class IPropGuideLabelColor : public virtual Aspect {
public:
    GuideLabelColors GetGuideLabelColorPattern() const { return *guideLabelColorPattern_; }
    void SetGuideLabelColorPattern(GuideLabelColors colors) { guideLabelColorPattern_.Set(colors); }

private:
    Setting<GuideLabelColors> guideLabelColorPattern_{*this, L"GuideLabelColorPattern",
                                                      GuideLabelColors::ForegroundAndSegment2};
};

using GuideLabels = std::array<std::wstring, kPeakSegmentCount>;

// The bases are constructed in the order listed here, whatever the order of the constructor's
// initialisers.
class TPeakMeterProperty final : public TSizeVariableMeterProperty,
                                 public IPropChannel,
                                 public IPropSegment1_2Color,
                                 public IPropLightsOutColorAdjustment,
                                 public IPropPeakHoldTime,
                                 public IPropPeakSegmentLevels,
                                 public IPropGuideLabelColor,
                                 public IPropGuideLabelPosition,
                                 public IPropSegmentWidthOrHeight,
                                 public IPropMeterAppearance {
public:
    static constexpr wchar_t kKindName[] = L"Peak";

    TPeakMeterProperty();

    std::uint8_t GetInvalidateHold() const override { return *invalidateHold_; }
    void SetInvalidateHold(std::uint8_t index) override { invalidateHold_.Set(index); }

    // Each segment's level in whole dB, without its sign; blank where that would repeat the label before it.
    GuideLabels GetGuideLabels() const;

private:
    // Backs the two overrides above and starts at index 0.
    Setting<std::uint8_t> invalidateHold_{*this, L"InvalidateHold", 0};
};

}  // namespace sorvex
