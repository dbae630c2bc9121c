#include "meters/other/custom/ColorModes.h"

#include <algorithm>
#include <array>

#include "engine/drawing/Frame.h"
#include "foundation/SorvexInformation.h"

namespace sorvex::custom {
namespace {

// Where a mode takes its colour from.
enum class Ink {
    Own,         // the entry's
    Custom,      // one custom colour, or a ramp over two or three of them
    Foreground,  // a ramp from it to the backdrop
    Theme,       // a ramp over the frame's colours
};

// What a mode reads in each entry.
enum class Shading {
    None,
    Lit,           // a brightness of the lit colour, from the backdrop up
    LitAndUnlit,   // a brightness of both
    LitFromUnlit,  // a brightness of both, but the lit colour starts from the unlit one
    Shift,         // of hue, luminance and saturation
};

// What an unlit entry shows.
struct Unlit {
    bool dimmed;          // a dull form of the lit colour, or else the bare backdrop
    bool presetBackdrop;  // or else the meter's background
};
constexpr Unlit kDimmed{true, false};
constexpr Unlit kDimmedOnPreset{true, true};
constexpr Unlit kBackground{false, false};
constexpr Unlit kPreset{false, true};
constexpr std::array kEveryUnlit{kDimmed, kDimmedOnPreset, kBackground, kPreset};

// A run of the custom colours, counted from 0.
struct CustomColors {
    int first = 0;
    int count = 0;
};

struct ColorMode {
    Ink ink;
    Shading shading;
    Unlit unlit;
    CustomColors colors{};
};

// In the order of their numbers.
constexpr auto kColorModes = [] {
    std::array<ColorMode, kColorModeCount> modes{};
    auto next = modes.begin();
    const auto forEachColor = [&](Shading shading, Unlit unlit) {
        for (int i = 0; i < 6; ++i) *next++ = {Ink::Custom, shading, unlit, {i, 1}};
    };
    const auto forEachRamp = [&](Shading shading) {
        for (const CustomColors ramp : {CustomColors{0, 2}, CustomColors{0, 3}, CustomColors{3, 2}}) {
            for (const Unlit unlit : kEveryUnlit) *next++ = {Ink::Custom, shading, unlit, ramp};
        }
    };

    for (const Unlit unlit : kEveryUnlit) *next++ = {Ink::Own, Shading::None, unlit};  // 0
    for (const Unlit unlit : kEveryUnlit) forEachColor(Shading::None, unlit);          // 4
    forEachRamp(Shading::None);                                                        // 28
    forEachColor(Shading::Lit, kDimmed);                                               // 40
    forEachColor(Shading::LitAndUnlit, kDimmed);                                       // 46
    forEachColor(Shading::Lit, kDimmedOnPreset);                                       // 52
    forEachColor(Shading::LitAndUnlit, kDimmedOnPreset);                               // 58
    forEachColor(Shading::Lit, kBackground);                                           // 64
    forEachColor(Shading::Lit, kPreset);                                               // 70
    for (const Unlit unlit : kEveryUnlit) forEachColor(Shading::Shift, unlit);         // 76
    *next++ = {Ink::Foreground, Shading::None, kBackground};                           // 100
    *next++ = {Ink::Theme, Shading::None, kBackground};                                // 101
    *next++ = {Ink::Foreground, Shading::None, kPreset};                               // 102
    forEachRamp(Shading::LitFromUnlit);                                                // 103
    return modes;
}();

// A mode as the settings make it.
class Colorist {
public:
    Colorist(const ColorMode& mode, const TCustomMeterProperty& settings) : mode_(mode), settings_(settings) {
        for (int i = 0; i < mode.colors.count; ++i) rainbow_ |= settings.GetStoredColor(Slot(i)) == kRainbowColor;
        if (rainbow_ && mode.shading == Shading::LitFromUnlit) mode_ = {mode.ink, Shading::LitAndUnlit, kDimmed};
        backdrop_ =
            mode_.unlit.presetBackdrop ? TSorvexInformation::GetBackgroundColor() : settings.GetBackgroundInUse();
    }

    LampColors ColorsOf(Color entry, int count, int index) const {
        Color lit = InkOf(entry, count, index);
        if (mode_.shading == Shading::Shift) {
            const auto percent = [](int byte) { return InRange(SignedByte(byte), -100, 100); };
            lit =
                ShiftColorHLS(lit, InRange(RedOf(entry), 0, kHlsMax), percent(GreenOf(entry)), percent(BlueOf(entry)));
        }
        const Color unlit = mode_.unlit.dimmed
                                ? MakeLightsOutColor(lit, backdrop_, settings_.GetLightsOutColorAdjustment())
                                : backdrop_;

        const auto mix = [&](Color from, Color to) {
            return GetGradientColor(from, to, 101, std::min(RedOf(entry), 100));
        };
        switch (mode_.shading) {
            case Shading::Lit: return {mix(backdrop_, lit), unlit};
            case Shading::LitAndUnlit: return {mix(backdrop_, lit), mix(backdrop_, unlit)};
            case Shading::LitFromUnlit: return {mix(unlit, lit), mix(backdrop_, unlit)};
            default: return {lit, unlit};
        }
    }

private:
    ColorSlot Slot(int index) const { return CustomColorSlot(mode_.colors.first + index); }

    Color InkOf(Color entry, int count, int index) const {
        if (rainbow_) return GetRainbowColor(count, index);
        switch (mode_.ink) {
            case Ink::Own: return entry;
            case Ink::Foreground:
                return GetGradientColor(settings_.GetColor(ColorSlot::Foreground), backdrop_, count, index);
            case Ink::Theme: return GetGradientColor(ThemeColor1(), ThemeColor2(), count, index);
            default: break;
        }
        const auto color = [this](int i) { return settings_.GetColor(Slot(i)); };
        const Color passage = mode_.colors.count == 3 ? color(1) : kNoColor;
        return GetPassageGradientColor(color(0), passage, color(mode_.colors.count - 1), count, index);
    }

    ColorMode mode_;
    const TCustomMeterProperty& settings_;
    bool rainbow_ = false;  // one of its colours is set to the hue pattern, which then replaces them all
    Color backdrop_;
};

}  // namespace

std::vector<LampColors> ComputeFunctionColors(const Lamps& lamps, const Palette& palette,
                                              const TCustomMeterProperty& settings) {
    const Colorist colorist(kColorModes[lamps.colorMode], settings);
    std::vector<LampColors> colors;
    for (int i = 0; i < lamps.count; ++i) colors.push_back(colorist.ColorsOf(palette[lamps.first + i], lamps.count, i));
    return colors;
}

}  // namespace sorvex::custom
