/*
 * Defines the settings of the tilting level scale, split into aspects for the margin, the slowing
 * of the tilt and the look of the lines. TiltedScale reads the margin and line settings, some when
 * it is constructed and others on each paint, so a change can show up at different times. The
 * plain getters return what is stored; limits and fallbacks are applied where a value is used, as
 * in GetDegreesPerDB.
 */
#pragma once

#include "meters/other/scales/ScaleMeterProperty.h"

namespace sorvex {

class IPropHorizontalMargin : public virtual Aspect {
public:
    // In pixels, taken off both sides by TiltedScale, so a margin of 5 narrows the scale by 10.
    std::uint8_t GetMarginHorz() const { return *marginHorz_; }
    void SetMarginHorz(std::uint8_t pixels) { marginHorz_.Set(pixels); }

private:
    Setting<std::uint8_t> marginHorz_{*this, L"Margin Horz", 0};
};

class IPropRestrictionSpeedForTilt : public virtual Aspect {
public:
    // How much the tilting is slowed: 0 (not at all) to 6.
    std::uint8_t GetTiltRestrictionSpeed() const { return *tiltRestrictionSpeed_; }
    void SetTiltRestrictionSpeed(std::uint8_t strength) { tiltRestrictionSpeed_.Set(strength); }

private:
    Setting<std::uint8_t> tiltRestrictionSpeed_{*this, L"TiltRestrictionSpeed", 3};
};

// TiltedScale tests for AcrossMiddle alone, so any other stored value draws two pieces from the
// outer ends.
enum class TiltLineType : std::uint8_t { FromBothEnds, AcrossMiddle };

// What the current-value line has in its middle.
enum class CurrentValueLineType : std::uint8_t { Gap, Peak, Chevron, Stroke };

class IPropVUTiltScale : public virtual Aspect {
public:
    // The difference between the channels, in dB, that stands the scale upright.
    std::uint8_t GetTiltLineAgree90Level() const { return *agree90Level_; }
    void SetTiltLineAgree90Level(std::uint8_t db) { agree90Level_.Set(db); }
    TiltLineType GetTiltLineType() const { return *lineType_; }
    void SetTiltLineType(TiltLineType type) { lineType_.Set(type); }
    // In twentieths of the meter; 0 is no circle.
    std::uint8_t GetAccelerationCircleSize() const { return *circleSize_; }
    void SetAccelerationCircleSize(std::uint8_t size) { circleSize_.Set(size); }
    // Applies to lines below 0 and not to the 0 line itself. TiltedScale reads it for each line it
    // draws.
    bool GetDotAtLessthan0dB() const { return *dashedBelowZero_; }
    void SetDotAtLessthan0dB(bool dashed) { dashedBelowZero_.Set(dashed); }
    bool GetShowCenterMark() const { return *showCenterMark_; }
    void SetShowCenterMark(bool show) { showCenterMark_.Set(show); }
    bool GetShowAcCircleConnectLine() const { return *showConnectLine_; }
    void SetShowAcCircleConnectLine(bool show) { showConnectLine_.Set(show); }
    // The frames that the circle's trail reaches back.
    std::uint8_t GetAccelerationMarker() const { return *marker_; }
    void SetAccelerationMarker(std::uint8_t frames) { marker_.Set(frames); }
    // TiltedScale strips the top bit before comparing. A value outside the enum then draws the
    // plain gap, since the two halves are drawn before the middle mark is chosen.
    CurrentValueLineType GetCurrentValueLineType() const { return *valueLineType_; }
    void SetCurrentValueLineType(CurrentValueLineType type) { valueLineType_.Set(type); }
    // Of the hooks at the ends of the scale lines.
    std::uint8_t GetUpAndDownLineLength() const { return *hookLength_; }
    void SetUpAndDownLineLength(std::uint8_t pixels) { hookLength_.Set(pixels); }

    // A level of 15 gives 6 degrees per dB and a level of 30 gives 3, so a larger level makes a
    // calmer tilt. Level 0 would divide by zero and falls back to the default.
    Extended GetDegreesPerDB() const {
        const int level = LowSevenBits(*agree90Level_);
        return 90.0L / (level != 0 ? level : agree90Level_.Default());
    }

private:
    Setting<TiltLineType> lineType_{*this, L"TiltLineType", TiltLineType::FromBothEnds};
    Setting<std::uint8_t> agree90Level_{*this, L"TiltLineAgree90Level", 15};
    // The default of 6 twentieths is three tenths of the meter.
    Setting<std::uint8_t> circleSize_{*this, L"AccelerationCircleSize", 6};
    Setting<bool> dashedBelowZero_{*this, L"DotAtLessthan0dB", true};
    // Kept for the user, used by nothing.
    Setting<std::uint8_t> accelerationSensitivity_{*this, L"AccelerationSensitivity", 2};
    Setting<bool> showCenterMark_{*this, L"ShowCenterMark", true};
    Setting<bool> showConnectLine_{*this, L"ShowAcCircleConnectLine", true};
    Setting<std::uint8_t> marker_{*this, L"AccelerationMarker", 0};
    Setting<CurrentValueLineType> valueLineType_{*this, L"CurrentValueLineType", CurrentValueLineType::Gap};
    // At 0, lines below 0 dB get no hook: the hook point coincides with the line's end, and Stroke
    // drops the repeat.
    Setting<std::uint8_t> hookLength_{*this, L"UpAndDownLineLength", 0};
};

class TVUTiltScaleMeterProperty final : public LevelScaleMeterProperty,
                                        public IPropHorizontalMargin,
                                        public IPropRestrictionSpeedForTilt,
                                        public IPropVUTiltScale {
public:
    static constexpr wchar_t kKindName[] = L"VUTiltScale";

    // The line length counts fiftieths of the half width here, not pixels as in StraightScale: 8
    // on a half width of 100 makes pieces of 16 pixels. The one-sided range stays at its default
    // of 2.
    TVUTiltScaleMeterProperty()
        : LevelScaleMeterProperty({.className = L"TVUTiltScaleMeterProperty",
                                   .kindName = kKindName,
                                   .extraOptions = {Option::ReverseTilt},
                                   .lineLength = 8,
                                   .lineStep = ScaleLineStep::Half}) {}
};

}  // namespace sorvex
