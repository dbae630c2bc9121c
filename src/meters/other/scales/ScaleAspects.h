#pragma once

// The aspects that the moving scales share.

#include <array>
#include <cstdint>

#include "foundation/aspects/TextAspects.h"
#include "meters/other/UsedValues.h"

namespace sorvex {

inline constexpr int kStrongestRestriction = 6;

class IPropRestrictionSpeed : public virtual Aspect {
public:
    // How much the scale's movement is slowed: 0 (not at all) to 6.
    std::uint8_t GetRestrictionSpeed() const { return *restrictionSpeed_; }
    void SetRestrictionSpeed(std::uint8_t strength) { restrictionSpeed_.Set(strength); }

private:
    Setting<std::uint8_t> restrictionSpeed_{*this, L"RestrictionSpeed", 3};
};

// The font of the labels, with a second size for the current value.
class IPropFontEx : public FontSettings {
public:
    std::uint8_t GetFontSizeCurrentValue() const { return *fontSizeCurrentValue_; }
    void SetFontSizeCurrentValue(std::uint8_t size) { fontSizeCurrentValue_.Set(size); }

    Font GetCurrentValueFont() const { return {GetFontName(), *fontSizeCurrentValue_, GetFontStyle()}; }

protected:
    explicit IPropFontEx(const wchar_t* defaultName) : FontSettings(defaultName, 9) {}

private:
    Setting<std::uint8_t> fontSizeCurrentValue_{*this, L"FontSize CurrentValue", 9};
};

// The distance between scale lines, in decibels or seconds.
enum class ScaleLineStep : std::uint8_t { Tenth, Fifth, Half, Whole };
inline constexpr std::array kScaleLineStepTenths{1, 2, 5, 10};

class IPropScaleLine : public virtual Aspect {
public:
    // 0 hides the lines and their labels.
    std::uint8_t GetScaleLineLength() const { return *length_; }
    void SetScaleLineLength(std::uint8_t length) { length_.Set(length); }
    // By how much a short line is shorter than a long one.
    std::uint8_t GetScaleLineLength2() const { return *length2_; }
    void SetScaleLineLength2(std::uint8_t length) { length2_.Set(length); }
    ScaleLineStep GetScaleLineStep() const { return *step_; }
    void SetScaleLineStep(ScaleLineStep step) { step_.Set(step); }
    std::uint8_t GetScaleLineWidth() const { return *width_; }
    void SetScaleLineWidth(std::uint8_t pixels) { width_.Set(pixels); }

    int GetStepTenths() const {
        return kScaleLineStepTenths[static_cast<std::size_t>(UsedChoice(step_, ScaleLineStep::Whole))];
    }

protected:
    IPropScaleLine(std::uint8_t defaultLength, ScaleLineStep defaultStep)
        : length_(*this, L"ScaleLineLength", defaultLength), step_(*this, L"ScaleLineStep", defaultStep) {}

private:
    Setting<std::uint8_t> length_;
    Setting<std::uint8_t> length2_{*this, L"ScaleLineLength2", 0};
    Setting<ScaleLineStep> step_;
    Setting<std::uint8_t> width_{*this, L"ScaleLineWidth", 1};
};

class IPropScaleOneSideRange : public virtual Aspect {
public:
    // The decibels or seconds shown on each side of the current value.
    double GetScaleOneSideRange() const { return *range_; }
    void SetScaleOneSideRange(double range) { range_.Set(range); }

    double GetUsedOneSideRange() const { return WithinOr(*range_, 0.1, 100, range_.Default()); }

protected:
    explicit IPropScaleOneSideRange(double defaultRange) : range_(*this, L"ScaleOneSideRange", defaultRange) {}

private:
    Setting<double> range_;
};

// Where across the scale its lines stand.
enum class ScaleAlignment : std::uint8_t { Center, LeftOrTop, RightOrBottom, BothSides };

class IPropScaleHorzAlignment : public virtual Aspect {
public:
    ScaleAlignment GetScaleAlignmentHorz() const { return *alignment_; }
    void SetScaleAlignmentHorz(ScaleAlignment alignment) { alignment_.Set(alignment); }

    ScaleAlignment GetUsedScaleAlignment() const { return UsedChoice(alignment_, ScaleAlignment::BothSides); }

private:
    Setting<ScaleAlignment> alignment_{*this, L"ScaleAlignment Horz", ScaleAlignment::BothSides};
};

enum class VUScaleMode : std::uint8_t {
    Standard,
    Average,  // since the last reset
    ThreeSecondAverage,
    Change,  // over the VU response time
};

class IPropVUScaleMode : public virtual Aspect {
public:
    VUScaleMode GetVUScaleMode() const { return *mode_; }
    void SetVUScaleMode(VUScaleMode mode) { mode_.Set(mode); }

    VUScaleMode GetUsedVUScaleMode() const { return UsedChoice(mode_, VUScaleMode::Change); }

private:
    Setting<VUScaleMode> mode_{*this, L"VUScaleMode", VUScaleMode::Standard};
};

}  // namespace sorvex
