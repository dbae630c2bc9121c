/*
 * Holds the settings of a piano roll, split into aspects that each keep a few related values with
 * their defaults. The final class joins them, while code that needs only some of them can take a
 * single aspect, as OctaveRange::ShownBy and the keyboard's layout do. Most setters store what
 * they are given; limits are applied where the values are used. The two octave ends are the
 * exception, as they are kept in order here.
 */
#pragma once

#include <cstdint>

#include "foundation/aspects/LevelAspects.h"
#include "meters/level/GraphAspects.h"

namespace sorvex {

enum class PianoRollPattern : std::uint8_t {
    Rainbow,
    TranslucentRainbow,
    KeyLight,
    KeyLightToSpecified,
};

// The virtual base gives a class that combines several aspects one shared Aspect instead of one
// for each.
class IPropColorPattern4 : public virtual Aspect {
public:
    PianoRollPattern GetColorPattern() const { return *colorPattern_; }
    void SetColorPattern(PianoRollPattern pattern) { colorPattern_.Set(pattern); }
    Color GetSpecifiedColor() const { return *specifiedColor_; }
    void SetSpecifiedColor(Color color) { specifiedColor_.Set(color); }
    // Lets kDefaultColor stay stored and resolves it on reading. GetSpecifiedColor returns the
    // stored value itself, so code that needs a colour to paint with should call this one.
    Color GetEffectiveSpecifiedColor() const { return ResolveDefaultColor(*specifiedColor_, MakeColor(0, 0, 255)); }

private:
    Setting<PianoRollPattern> colorPattern_{*this, L"ColorPattern", PianoRollPattern::Rainbow};
    Setting<Color> specifiedColor_{*this, L"SpecifiedColor", kDefaultColor};
};

class IPropDisplayGradation : public virtual Aspect {
public:
    // The number of colours that a note's level is shown in.
    std::uint8_t GetDisplayGradation() const { return *displayGradation_; }
    void SetDisplayGradation(std::uint8_t steps) { displayGradation_.Set(steps); }

private:
    Setting<std::uint8_t> displayGradation_{*this, L"DisplayGradation", 7};
};

// The octaves shown. Moving one end past the other takes the other along.
class IPropDisplayOctave : public virtual Aspect {
public:
    // Both ends come back as stored and may exceed the highest octave; OctaveRange::ShownBy brings
    // them into range.
    std::uint8_t GetOctaveBegin() const { return *octaveBegin_; }
    void SetOctaveBegin(std::uint8_t octave);
    std::uint8_t GetOctaveEnd() const { return *octaveEnd_; }
    void SetOctaveEnd(std::uint8_t octave);

protected:
    // Lowers the beginning and never raises the end: 7 to 5 becomes 5 to 5. It does not call
    // Changed, which is left to the caller.
    void KeepBeginUpToEnd() { octaveBegin_.Store(std::min(*octaveBegin_, *octaveEnd_)); }

private:
    // The defaults show octaves 4 to 10, which is seven octaves.
    Setting<std::uint8_t> octaveBegin_{*this, L"Octave Begin", 4};
    Setting<std::uint8_t> octaveEnd_{*this, L"Octave End", 10};
};

// A fixed size is also the pixels to one step of the keys' outlines.
enum class KeyboardSize : std::uint8_t { Automatic, Smallest, Small, Medium, Large, Largest };

// The keyboard's layout takes values 1 to 5 as pixels per step and any other as automatic. An
// octave is 21 steps high, so Medium, which is 3, makes it 63 pixels, and the seven default
// octaves need 442 with the closing pixel.
class IPropKeyboardSize : public virtual Aspect {
public:
    KeyboardSize GetKeyboardSize() const { return *keyboardSize_; }
    void SetKeyboardSize(KeyboardSize size) { keyboardSize_.Set(size); }
    // Whether a keyboard of a fixed size sets the meter's height.
    bool GetAutoAdjustHeight() const { return *autoAdjustHeight_; }
    void SetAutoAdjustHeight(bool adjust) { autoAdjustHeight_.Set(adjust); }

private:
    Setting<KeyboardSize> keyboardSize_{*this, L"KeyboardSize", KeyboardSize::Automatic};
    Setting<bool> autoAdjustHeight_{*this, L"AutoAdjustHeight", true};
};

// What the threshold is counted from.
enum class ThresholdType : std::uint8_t {
    Automatic,  // the mean of the strongest levels
    Volume,
    Peak,
    Absolute,
};

// Applied in NoteThreshold::Follow in both directions and not by the setter: 200 is stored as 200
// but works as 80. A value that is not a number works as 0.
inline constexpr double kThresholdLimitDB = 80;

// Notes below the threshold stay dark.
class IPropThreshold : public virtual Aspect {
public:
    double GetThreshold() const { return *threshold_; }
    void SetThreshold(double db) { threshold_.Set(db); }
    // Chooses the reference to which GetThreshold is added, so the same decibels mean another
    // level when the type changes.
    ThresholdType GetThresholdType() const { return *thresholdType_; }
    void SetThresholdType(ThresholdType type) { thresholdType_.Set(type); }
    // The time over which the automatic reference is averaged.
    std::uint16_t GetThresholdAverageCalcTime() const { return *thresholdAverageCalcTime_; }
    // The history behind the average holds 121 frames, so a longer time changes nothing. A time of
    // 0 still uses the newest frame.
    void SetThresholdAverageCalcTime(std::uint16_t milliseconds) { thresholdAverageCalcTime_.Set(milliseconds); }
    // Whether only the octaves shown count for the reference.
    bool GetOnlyIndicationOctave() const { return *onlyIndicationOctave_; }
    // Affects the histogram and what is derived from it; notes outside the shown octaves still get
    // their levels.
    void SetOnlyIndicationOctave(bool only) { onlyIndicationOctave_.Set(only); }
    // Labels take 15 pixels to the left of the keys, which makes the whole keyboard wider.
    bool GetShowOctaveLabel() const { return *showOctaveLabel_; }
    void SetShowOctaveLabel(bool show) { showOctaveLabel_.Set(show); }

private:
    Setting<ThresholdType> thresholdType_{*this, L"ThresholdType", ThresholdType::Automatic};
    Setting<std::uint16_t> thresholdAverageCalcTime_{*this, L"ThresholdAverageCalcTime", 200};
    Setting<double> threshold_{*this, L"Threshold", 0};
    Setting<bool> onlyIndicationOctave_{*this, L"OnlyIndicationOctave", true};
    Setting<bool> showOctaveLabel_{*this, L"ShowOctaveLabel", true};
};

class IPropGraphLevelWidth : public virtual Aspect {
public:
    // What the roll moves in one step.
    std::uint8_t GetGraphLevelWidth() const { return *graphLevelWidth_; }
    void SetGraphLevelWidth(std::uint8_t pixels) { graphLevelWidth_.Set(pixels); }

private:
    Setting<std::uint8_t> graphLevelWidth_{*this, L"GraphLevelWidth", 2};
};

class IPropSpecialPianoRollGraph : public virtual Aspect {
public:
    // How many of the strongest levels make the automatic reference.
    int GetPeakAverageRelativityAdjustValue() const { return *strongestCount_; }
    // Follow uses at most 100, and with 0 or less it finds no reference and sets the automatic
    // level to 0.
    void SetPeakAverageRelativityAdjustValue(int count) { strongestCount_.Set(count); }

private:
    Setting<int> strongestCount_{*this, L"PeakAverageRelativityAdjustValue", 17};
};

class TPianoRollGraphMeterProperty final : public TSizeVariableMeterProperty,
                                           public IPropChannel,
                                           public IPropSharpness,
                                           public IPropEmphasis,
                                           public IPropColorPattern4,
                                           public IPropDisplayGradation,
                                           public IPropDisplayOctave,
                                           public IPropKeyboardSize,
                                           public IPropThreshold,
                                           public IPropGraphLevelWidth,
                                           public IPropVertLineInterval,
                                           public IPropSpecialPianoRollGraph {
public:
    static constexpr wchar_t kKindName[] = L"PianoRollGraph";

    TPianoRollGraphMeterProperty();

private:
    // Loading does not pass through the octave setters, so their order has to be restored
    // afterwards.
    void LoadValues(TRegistryEx& registry) override;
};

}  // namespace sorvex
