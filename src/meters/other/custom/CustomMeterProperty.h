#pragma once

#include <array>

#include "meters/common/FaceAspects.h"
#include "meters/other/custom/CustomAspects.h"
#include "meters/other/custom/FunctionTable.h"

namespace sorvex {

// Each is a bit of a custom face's function mask. The first three stand for five bits, one for each lamp colour.
enum class CustomFaceFunction {
    UnlitInBackground = 0,
    UnlitInPresetBackground = 5,
    NeverUnlit = 10,
    DimmedAgainstPreset = 15,
    BevelOnlyWithFrame = 16,
    OwnBackground = 21,
    FrameHidden = 22,  // but its option stays as it is
    NoFrame = 23,
};

// Custom1 to Custom5 have palette entries of their own.
inline constexpr int kLampColorCount = 5;

constexpr ColorSlot CustomColorSlot(int index) {
    return ColorSlot{static_cast<int>(ColorSlot::Custom1) + index};
}

// The entries behind the function table. In the file the first seven hold the default colours.
enum CustomFaceEntry {
    kCustomForegroundEntry = 245,
    kCustomBackgroundEntry = 246,
    kCustomLampEntries = 247,
    kCustomLightBevelEntry = 252,
    kCustomDarkBevelEntry = 253,
    kCustomPresetBackgroundEntry = 254,
};

struct CustomFaceTraits {
    std::array<Color, kColorSlotCount> defaultColors{};
    EnumSet<CustomFaceFunction> faceFunctions;
    custom::FunctionCodes usedFunctions;
};

class TCustomMeterProperty final : public FaceMeterProperty<FaceKind::Custom, CustomFaceTraits>,
                                   public IPropPeakMeterProps,
                                   public IPropVUMeterProps,
                                   public IPropSpectrumBarMeterProps,
                                   public IPropPlayingTimeType,
                                   public IPropElapseTimeType {
public:
    static constexpr wchar_t kKindName[] = L"Custom";

    TCustomMeterProperty();

    bool FaceHas(CustomFaceFunction function) const { return FaceTraits().faceFunctions.Has(function); }
    custom::FunctionCodes GetUsedFunctions() const { return FaceTraits().usedFunctions; }
    DisabledItems GetDisabledItems() const override;

    Color GetDefaultColor(ColorSlot slot) const override;
    // The meter's own, or the preset's.
    Color GetBackgroundInUse() const;
    // What lamp colour 0..4 turns into while the player is stopped.
    Color GetLightsOutColor(int index) const;

    Extended GetZeroVUInUse() const;
    VUSensitivity GetSensitivityInUse() const { return std::min(LowSevenBits(GetVUSensitivity()), VUSensitivity::Low); }

private:
    CustomFaceTraits ReadFaceTraits(const Palette& palette) const override;
    void ApplyFaceRules() override;
    void Changed() override;
};

}  // namespace sorvex
