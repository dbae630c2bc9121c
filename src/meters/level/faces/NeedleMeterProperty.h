/*
 * Holds the settings that the peak and the VU needle meters share, then adds to each what it alone
 * needs. A face carries its own rules: a mask in its palette is read as a set of functions, and
 * these decide which options the user may still change. Each aspect owns its stored settings and
 * is inherited virtually from Aspect, so that one property object gathers them all.
 */
#pragma once

// The settings of the two needle meters.

#include <cstdint>

#include "foundation/aspects/ChannelAspect.h"
#include "foundation/aspects/LevelAspects.h"
#include "meters/common/FaceAspects.h"
#include "meters/common/Needle.h"

namespace sorvex {

// Each is a bit of a needle face's function mask.
enum class NeedleFaceFunction {
    // The numbers are bit positions, not masks: Mirrored is bit 23, or 0x800000. Faces hold the
    // mask, so renumbering an entry would change how existing faces are read.
    OwnLampColors = 0,  // the face has a triple of lamp colours for each sensitivity
    DimSettingLamps = 2,
    LampsOutWhenStopped = 3,
    DimPlayState = 4,
    ThemeGradient = 5,
    ForegroundGradient = 6,
    NoFrame = 22,
    Mirrored = 23,  // the needles hang down
};
using NeedleFaceFunctions = EnumSet<NeedleFaceFunction>;

// The setting stores the choice by kind, and the width for drawing is worked out from it at each
// call.
class IPropNeedleThickness : public virtual Aspect {
public:
    NeedleThickness GetNeedleThickness() const { return *needleThickness_; }
    void SetNeedleThickness(NeedleThickness thickness) { needleThickness_.Set(thickness); }
    int GetNeedleWidth() const { return NeedleWidth(*needleThickness_); }

private:
    Setting<NeedleThickness> needleThickness_{*this, L"NeedleThickness", NeedleThickness::Normal};
};

// The setter passes the value on without a check of its own, so a caller has to keep to the range
// given below.
class IPropNeedleAttenuationSpeed : public virtual Aspect {
public:
    // 10 (fast) to 200.
    std::uint8_t GetAttenuationSpeedAnalyze() const { return *speed_; }
    void SetAttenuationSpeedAnalyze(std::uint8_t speed) { speed_.Set(speed); }

private:
    Setting<std::uint8_t> speed_{*this, L"AttenuationSpeed Analyze", 100};
};

// A class apart from the one above, because the two speeds have different ranges and defaults.
// Only the peak meter inherits them; the VU meter has neither.
class IPropNeedleAttenuationSpeedForHold : public virtual Aspect {
public:
    // 0 (fast) to 50.
    std::uint8_t GetAttenuationSpeedHold() const { return *speed_; }
    void SetAttenuationSpeedHold(std::uint8_t speed) { speed_.Set(speed); }

private:
    Setting<std::uint8_t> speed_{*this, L"AttenuationSpeed Hold", 25};
};

// Takes the mask from the face and turns NoFrame into two effects, one in GetDisabledItems and one
// in ApplyFaceRules.
template <FaceKind kKind>
class NeedleMeterProperty : public FaceMeterProperty<kKind, NeedleFaceFunctions>,
                            public IPropChannel,
                            public IPropNeedleThickness,
                            public IPropHLSShiftSetting {
public:
    NeedleFaceFunctions GetFaceFunctions() const { return this->FaceTraits(); }
    // Only bars the user from the option; its value is dealt with in ApplyFaceRules.
    DisabledItems GetDisabledItems() const final {
        return IsFrameless() ? DisabledItems{DisabledItem::ShowFrame} : DisabledItems{};
    }
    bool IsFrameless() const { return GetFaceFunctions().Has(NeedleFaceFunction::NoFrame); }

protected:
    // The two kinds differ in one colour, and in how they make one value of both channels.
    NeedleMeterProperty(const wchar_t* className, const wchar_t* kindName, ColorSlot ownColor, ChannelMode ownMode)
        : FaceMeterProperty<kKind, NeedleFaceFunctions>(
              className, kindName,
              {ColorSlot::Foreground, ColorSlot::Background, ColorSlot::Needle, ColorSlot::PlayState1,
               ColorSlot::PlayState2, ownColor}),
          IPropChannel({ChannelMode::Left, ChannelMode::Right, ChannelMode::Mixed, ownMode, ChannelMode::Independent}) {
    }

private:
    // The functions travel in an entry of the face's palette, so they change with the face and are
    // not a setting of their own.
    NeedleFaceFunctions ReadFaceTraits(const Palette& palette) const final {
        return NeedleFaceFunctions::FromMask(palette[kFunctionMaskEntry]);
    }
    // Without this, a frame that was on before would stay on while its option is disabled. The
    // option is only ever turned off here, so a later face that allows a frame does not bring it
    // back.
    void ApplyFaceRules() final {
        if (IsFrameless()) this->SetBoolValue(Option::ShowFrame, false);
    }
};

class TAnalogPeakMeterProperty final : public NeedleMeterProperty<FaceKind::AnalogPeak>,
                                       public IPropNeedleAttenuationSpeed,
                                       public IPropNeedleAttenuationSpeedForHold,
                                       public IPropPeakHoldTime {
public:
    static constexpr wchar_t kKindName[] = L"AnalogPeak";

    // Both channels become one value by taking the higher, and the extra colour is that of the
    // peak hold needle.
    TAnalogPeakMeterProperty()
        : NeedleMeterProperty(L"TAnalogPeakMeterProperty", kKindName, ColorSlot::PeakHoldNeedle, ChannelMode::Higher) {}
};

class TAnalogVUMeterProperty final : public NeedleMeterProperty<FaceKind::AnalogVU>,
                                     public IPropVULevelSensitivity,
                                     public IProp0VULevel {
public:
    static constexpr wchar_t kKindName[] = L"AnalogVU";

    // Here the two channels are combined instead, and the extra colour is the Setting slot.
    TAnalogVUMeterProperty()
        : NeedleMeterProperty(L"TAnalogVUMeterProperty", kKindName, ColorSlot::Setting, ChannelMode::Combined) {}
};

}  // namespace sorvex
