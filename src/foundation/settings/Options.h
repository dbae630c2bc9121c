#pragma once

#include <array>
#include <optional>

#include "foundation/settings/Setting.h"
#include "foundation/texts/Texts.h"
#include "platform/EnumSet.h"

namespace sorvex {

// The on/off options that settings classes choose theirs from.
enum class Option {
    LinearInterpolation,
    ShowPianoRollThreshold,
    UseFilter,
    ClearsPerMedia,
    RotationHue,
    AutoDensity,
    ColorRandomUse,
    DispRandomUse,
    ChangeBG2PBG,  // the meter takes the preset's background colour
    RestrictSpeed,
    Decimally,
    ShowCurrentValue,
    Reserved1,
    ReverseTilt,
    ShowScale,
    ShowGrid,
    ShowFrame,
    ReverseDrawDir,
    ReverseGradDir,
    OppositeDirHorz,
    OppositeDirVert,
    StringRotation90Degree,
    PrecedenceShow,
    LightsOffAtStop,
};
inline constexpr int kOptionCount = 24;
using OptionSet = EnumSet<Option>;

struct TBoolPropInfo {
    const wchar_t* name;
    bool defaultValue;
    bool extendedOnly;  // the editor lists it only among its extended rows
    NameText caption;
};
const TBoolPropInfo& GetOptionInfo(Option option);

// An option that the class does not support is off and cannot be set.
class IPropBooleanProperties : public virtual Aspect {
public:
    bool GetBoolValue(Option option) const;
    void SetBoolValue(Option option, bool value);
    OptionSet GetSupportedBools() const { return supported_; }

protected:
    explicit IPropBooleanProperties(OptionSet supported);

    // Moves values stored under the misspelt names of earlier versions to the present ones.
    static void RenameOldOptions(TRegistryEx& registry);

private:
    OptionSet supported_;
    std::array<std::optional<Setting<bool>>, kOptionCount> options_;
};

}  // namespace sorvex
