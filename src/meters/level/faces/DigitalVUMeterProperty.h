#pragma once

#include <cstdint>

#include "foundation/aspects/ChannelAspect.h"
#include "foundation/aspects/LevelAspects.h"
#include "foundation/aspects/PeakSegmentAspect.h"
#include "meters/common/FaceAspects.h"
#include "meters/common/SegmentBars.h"

namespace sorvex {

// Each is a bit of a digital VU face's function mask.
enum class DigitalVUFaceFunction {
    HideUnlitSegments = 0,
    KeepOuterSeparators = 2,
    ModeLamps = 3,  // in the place of the level lamps
    DimSettingLamps = 4,
    LampsOutWhenStopped = 5,
    DimPlayState = 6,
    OwnPeakColorsHidden = 7,  // the face has the peak segments' colours, and unlit ones vanish
    OwnPeakColors = 8,
    ThemeGradient = 9,
    ForegroundGradient = 10,
    DigitsForShades = 11,      // a read-out in the entries of the play-state shades and the gradient
    PlusLamp = 12,             // the plus sign does not share the minus bar
    DigitsForSeparators = 13,  // a read-out and a second gradient in the entries of the separators
    SecondThemeGradient = 14,
    SecondForegroundGradient = 15,
    CumulativeOnly = 19,
    SimpleOnly = 20,
    NoRainbow = 21,
    NoFrame = 22,
};
using DigitalVUFaceFunctions = EnumSet<DigitalVUFaceFunction>;

class IPropSegmentLightingType1 : public virtual Aspect {
public:
    // Simple or cumulative.
    SegmentLighting GetDisplayType() const { return *displayType_; }
    void SetDisplayType(SegmentLighting lighting) { displayType_.Set(lighting); }

private:
    Setting<SegmentLighting> displayType_{*this, L"DisplayType", SegmentLighting::Simple};
};

enum class DigitalVUColorPattern : std::uint8_t { Standard, Rainbow };

class IPropColorPattern1 : public virtual Aspect {
public:
    DigitalVUColorPattern GetColorPattern() const { return *colorPattern_; }
    void SetColorPattern(DigitalVUColorPattern pattern) { colorPattern_.Set(pattern); }

private:
    Setting<DigitalVUColorPattern> colorPattern_{*this, L"ColorPattern", DigitalVUColorPattern::Standard};
};

// The colours of the row of peak segments that a digital VU face may have.
class IPropPeakMeterForDVUProps : public virtual Aspect {
public:
    Color GetPeakSegment1Color() const { return *segment1Color_; }
    void SetPeakSegment1Color(Color color) { segment1Color_.Set(color); }
    Color GetEffectivePeakSegment1Color() const { return ResolveSlotDefault(*segment1Color_, ColorSlot::Segment1); }
    Color GetPeakSegment2Color() const { return *segment2Color_; }
    void SetPeakSegment2Color(Color color) { segment2Color_.Set(color); }
    Color GetEffectivePeakSegment2Color() const { return ResolveSlotDefault(*segment2Color_, ColorSlot::Segment2); }
    SegmentColorPattern GetPeakColorPattern() const { return *colorPattern_; }
    void SetPeakColorPattern(SegmentColorPattern pattern) { colorPattern_.Set(pattern); }
    // kNoColor is none.
    Color GetPeakColorPassage() const { return *colorPassage_; }
    void SetPeakColorPassage(Color color) { colorPassage_.Set(color); }
    Color GetEffectivePeakColorPassage() const { return ResolveDefaultColor(*colorPassage_, kYellow); }
    Extended GetPeakLevelSegment2Color() const { return *levelSegment2Color_; }
    void SetPeakLevelSegment2Color(Extended db) { levelSegment2Color_.Set(db); }

private:
    Setting<Color> segment1Color_{*this, L"Color PeakSegment1", kDefaultColor};
    Setting<Color> segment2Color_{*this, L"Color PeakSegment2", kDefaultColor};
    Setting<SegmentColorPattern> colorPattern_{*this, L"PeakColorPattern", SegmentColorPattern::Gradation};
    Setting<Color> colorPassage_{*this, L"PeakColor Passage", kDefaultColor};
    Setting<Extended> levelSegment2Color_{*this, L"PeakLevel Segment2Color", 0};
};

class TDigitalVUMeterProperty final : public FaceMeterProperty<FaceKind::DigitalVU, DigitalVUFaceFunctions>,
                                      public IPropChannel,
                                      public IPropVULevelSensitivity,
                                      public IProp0VULevel,
                                      public IPropSegmentLightingType1,
                                      public IPropFadeoutTime,
                                      public IPropColorPattern1,
                                      public IPropPeakMeterForDVUProps,
                                      public IPropPeakSegmentLevels {
public:
    static constexpr wchar_t kKindName[] = L"DigitalVU";

    TDigitalVUMeterProperty();

    bool FaceHas(DigitalVUFaceFunction function) const { return FaceTraits().Has(function); }
    DisabledItems GetDisabledItems() const override;

    // The peak segments have no hold.
    std::uint8_t GetInvalidateHold() const override { return 0; }
    void SetInvalidateHold(std::uint8_t) override {}
    Color GetPeakSegmentColor(int index) const;

private:
    DigitalVUFaceFunctions ReadFaceTraits(const Palette& palette) const override;
    void ApplyFaceRules() override;
};

}  // namespace sorvex
