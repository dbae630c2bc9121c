#pragma once

// Aspects of how a meter colours what it shows.

#include <array>
#include <cstdint>

#include "foundation/Colors.h"
#include "foundation/Numbers.h"
#include "foundation/settings/Setting.h"

namespace sorvex {

class IPropLightsOutColorAdjustment : public virtual Aspect {
public:
    // The brightness of what is unlit: 0 (the background) to 20.
    std::uint8_t GetLightsOutColorAdjustment() const { return *lightsOutColorAdjustment_; }
    void SetLightsOutColorAdjustment(std::uint8_t brightness) { lightsOutColorAdjustment_.Set(brightness); }

private:
    Setting<std::uint8_t> lightsOutColorAdjustment_{*this, L"LightsOutColorAdjustment", 10};
};

// How the right channel's colours differ from the left's.
class IPropHLSShiftSetting : public virtual Aspect {
public:
    std::int16_t GetShiftHue() const { return *shiftHue_; }
    void SetShiftHue(std::int16_t shift) { shiftHue_.Set(shift); }
    std::int16_t GetShiftLuminance() const { return *shiftLuminance_; }
    void SetShiftLuminance(std::int16_t percent) { shiftLuminance_.Set(percent); }
    std::int16_t GetShiftSaturation() const { return *shiftSaturation_; }
    void SetShiftSaturation(std::int16_t percent) { shiftSaturation_.Set(percent); }

    Color ShiftedColor(Color left) const {
        return ShiftColorHLS(left, *shiftHue_, *shiftLuminance_, *shiftSaturation_);
    }

private:
    Setting<std::int16_t> shiftHue_{*this, L"Shift Hue", -45};
    Setting<std::int16_t> shiftLuminance_{*this, L"Shift Luminance", 0};
    Setting<std::int16_t> shiftSaturation_{*this, L"Shift Saturation", 0};
};

// The middle colour of a gradation, which several aspects have; kNoColor is none. It is no aspect itself.
class PassageColorSetting : public virtual Aspect {
public:
    Color GetColorPassage() const { return *colorPassage_; }
    void SetColorPassage(Color color) { colorPassage_.Set(color); }
    Color GetEffectiveColorPassage() const { return ResolveDefaultColor(*colorPassage_, kYellow); }

private:
    Setting<Color> colorPassage_{*this, L"Color Passage", kDefaultColor};
};

enum class SegmentColorPattern : std::uint8_t {
    Split,  // colour 1 below a level, colour 2 from there up
    Gradation,
    Rainbow,
};

// The colours of a row of segments.
struct SegmentColoring {
    SegmentColorPattern pattern;
    Color first;
    Color passage;  // kNoColor for none
    Color second;
    Extended secondFromDB;

    // Of segment `index` out of `count`, which lights at `db`.
    Color LitColor(int count, int index, Extended db) const {
        switch (pattern) {
            case SegmentColorPattern::Gradation: return GetPassageGradientColor(first, passage, second, count, index);
            case SegmentColorPattern::Rainbow: return GetRainbowColor(count, index);
            default: return db >= secondFromDB ? second : first;
        }
    }
};

class IPropSegment1_2Color : public PassageColorSetting {
public:
    SegmentColorPattern GetColorPattern() const { return *colorPattern_; }
    void SetColorPattern(SegmentColorPattern pattern) { colorPattern_.Set(pattern); }
    Extended GetLevelSegment2Color() const { return *levelSegment2Color_; }
    void SetLevelSegment2Color(Extended db) { levelSegment2Color_.Set(db); }

    SegmentColoring GetSegmentColoring(Color first, Color second) const {
        return {*colorPattern_, first, GetEffectiveColorPassage(), second, *levelSegment2Color_};
    }

protected:
    explicit IPropSegment1_2Color(Extended defaultLevel)
        : levelSegment2Color_(*this, L"Level Segment2Color", defaultLevel) {}

private:
    Setting<SegmentColorPattern> colorPattern_{*this, L"ColorPattern", SegmentColorPattern::Gradation};
    Setting<Extended> levelSegment2Color_;
};

// How an intensity becomes a colour.
enum class IntensityPattern : std::uint8_t { Standard, Arbitrary, SpecifiedToBackground, WhiteToSpecifiedToBackground };

class IPropColorPattern2 : public virtual Aspect {
public:
    IntensityPattern GetColorPattern() const { return *colorPattern_; }
    void SetColorPattern(IntensityPattern pattern) { colorPattern_.Set(pattern); }
    Color GetSpecifiedColor() const { return *specifiedColor_; }
    void SetSpecifiedColor(Color color) { specifiedColor_.Set(color); }
    Color GetEffectiveSpecifiedColor() const { return ResolveDefaultColor(*specifiedColor_, kRed); }

private:
    Setting<IntensityPattern> colorPattern_{*this, L"ColorPattern", IntensityPattern::Standard};
    Setting<Color> specifiedColor_{*this, L"SpecifiedColor", kDefaultColor};
};

inline constexpr int kArbitraryColorCount = 16;

// The default arbitrary colours, from the strongest intensity down.
inline constexpr std::array<Color, kArbitraryColorCount> TArbitraryColor16PropInfo{
    0xFFFFFF, 0x0000EA, 0x0057F9, 0x008FF9, 0x02CCF7, 0x55FFFF, 0x42FFC1, 0x63F34E,
    0xCFE859, 0xE4C947, 0xFA8525, 0xE35009, 0xAB141C, 0x721646, 0x490E2B, 0x000000};

// Indexed from 0.
class IPropArbitraryColor16 : public virtual Aspect {
public:
    Color GetArbitraryColor(int index) const { return colors_.Get(index); }
    void SetArbitraryColor(int index, Color color) { colors_.Set(index, color); }
    Color GetEffectiveArbitraryColor(int index) const {
        const Color stored = colors_.Get(index);
        return stored == kDefaultColor ? TArbitraryColor16PropInfo[index] : stored;
    }

private:
    SettingArray<Color> colors_{*this, L"Color ", std::vector(kArbitraryColorCount, kDefaultColor), 0};
};

enum class GradientDirection : std::uint8_t { None, Vertical, Horizontal };

class IPropGradationColor : public PassageColorSetting {
public:
    std::uint16_t GetGradationStep() const { return *gradationStep_; }
    void SetGradationStep(std::uint16_t steps) { gradationStep_.Set(steps); }
    GradientDirection GetGradationDir() const { return *gradationDir_; }
    void SetGradationDir(GradientDirection direction) { gradationDir_.Set(direction); }

    int GetUsedGradationStep() const { return EnsureRangeInt(*gradationStep_, 1, gradationStep_.Default()); }
    GradientDirection GetUsedGradationDir() const {
        return KnownOr(*gradationDir_, GradientDirection::Horizontal, gradationDir_.Default());
    }

private:
    Setting<std::uint16_t> gradationStep_{*this, L"GradationStep", 256};
    Setting<GradientDirection> gradationDir_{*this, L"GradationDir", GradientDirection::Horizontal};
};

}  // namespace sorvex
