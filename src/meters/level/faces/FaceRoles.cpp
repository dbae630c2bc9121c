/*
 * Works out a face's lamp, foreground and background colours once, in the constructor, and later
 * writes them into fixed palette entries. The Paint methods change nothing but the palette of the
 * face they are given, so their order matters only where a caller uses the same entries twice.
 */
#include "meters/level/faces/FaceRoles.h"

#include "engine/drawing/Frame.h"
#include "foundation/SorvexInformation.h"

namespace sorvex {
namespace {

// The runs abut: two colours with four shades each fill 229 to 236, and the 16 gradient steps fill
// 237 to 252, right before the foreground at 253. One more shade or step would spill into the next
// run.
enum Entry {
    kPlayState = 222,           // two colours
    kVanishingPlayState = 224,  // the same two, but always the background while stopped
    kThemeLight = 226,
    kThemeDark = 227,
    kPresetBackground = 228,
    kPlayStateShades = 229,  // four for each colour
    kGradient = 237,
    kForeground = 253,
    kBackground = 254,
};

constexpr int kGradientSteps = 16;
constexpr std::array kShadePercents{24, 49, 69, 84};

}  // namespace

FaceRoles::FaceRoles(const IPropColors& colors, const Setup& setup)
    : foreground_(colors.GetColor(ColorSlot::Foreground)), background_(setup.background) {
    const auto lamp = [&](ColorSlot slot, bool dim) {
        const Color lit = colors.GetColor(slot);
        return LampColors{lit, dim ? MakeLightsOutColor(lit, background_, setup.lightsOutAdjustment) : background_};
    };
    playState_ = {lamp(ColorSlot::PlayState1, setup.dimPlayState), lamp(ColorSlot::PlayState2, setup.dimPlayState)};
    setting_ = lamp(ColorSlot::Setting, setup.dimSetting);
}

void FaceRoles::PaintPlayState(TAnimationBmp& face, bool playing) const {
    // Counts on through both colours, so the first has its shades at 229 to 232 and the second at
    // 233 to 236.
    int shadeEntry = kPlayStateShades;
    for (int i = 0; i < std::ssize(playState_); ++i) {
        const Color color = playState_[i].When(playing);
        face.SetPaletteColor(kPlayState + i, color);
        face.SetPaletteColor(kVanishingPlayState + i, playing ? color : background_);
        for (const int percent : kShadePercents) {
            face.SetPaletteColor(shadeEntry++, GetGradientColor(color, background_, 100, percent));
        }
    }
}

void FaceRoles::PaintBackdrop(TAnimationBmp& face, FaceGradient gradient) const {
    face.SetPaletteColor(kForeground, foreground_);
    face.SetPaletteColor(kBackground, background_);
    face.SetPaletteColor(kPresetBackground, TSorvexInformation::GetBackgroundColor());
    face.SetPaletteColor(kThemeLight, ThemeColor1());
    face.SetPaletteColor(kThemeDark, ThemeColor2());
    PaintGradient(face, kGradient, gradient);
}

void FaceRoles::PaintGradient(TAnimationBmp& face, int firstEntry, FaceGradient gradient) const {
    // Own leaves the 16 entries with whatever they held before.
    if (gradient == FaceGradient::Own) return;
    const Color first = gradient == FaceGradient::Theme ? ThemeColor1() : foreground_;
    const Color last = gradient == FaceGradient::Theme ? ThemeColor2() : background_;
    for (int step = 0; step < kGradientSteps; ++step) {
        face.SetPaletteColor(firstEntry + step, GetGradientColor(first, last, kGradientSteps, step));
    }
}

void FaceRoles::PaintSensitivityLamps(TAnimationBmp& face, int firstEntry, VUSensitivity chosen, bool on) const {
    for (const VUSensitivity lamp : kVUSensitivities) {
        // A sensitivity beyond Low has no entry of its own and lights the lamp of Low.
        const bool lit = on && lamp == std::min(chosen, VUSensitivity::Low);
        face.SetPaletteColor(firstEntry + static_cast<int>(lamp), setting_.When(lit));
    }
}

}  // namespace sorvex
