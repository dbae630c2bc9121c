#pragma once

// The palette entries that mean the same on the faces of the needle meters and of the digital VU meter.

#include <array>

#include "engine/faces/AnimationBmp.h"
#include "foundation/VUSensitivity.h"
#include "foundation/settings/ColorSlots.h"
#include "meters/common/SegmentBars.h"

namespace sorvex {

// What a face wants in a run of 16 entries.
enum class FaceGradient { Own, Theme, ForegroundToBackground };

constexpr FaceGradient ChooseGradient(bool theme, bool foregroundToBackground) {
    return theme                    ? FaceGradient::Theme
           : foregroundToBackground ? FaceGradient::ForegroundToBackground
                                    : FaceGradient::Own;
}

class FaceRoles {
public:
    struct Setup {
        Color background;
        std::uint8_t lightsOutAdjustment;
        // Whether these lamps stay faintly visible when they are out, or vanish in the background.
        bool dimPlayState;
        bool dimSetting;
    };

    FaceRoles() = default;
    FaceRoles(const IPropColors& colors, const Setup& setup);

    const LampColors& SettingLamp() const { return setting_; }

    void PaintPlayState(TAnimationBmp& face, bool playing) const;
    // Foreground, backgrounds, the frame's colours and the common gradient.
    void PaintBackdrop(TAnimationBmp& face, FaceGradient gradient) const;
    void PaintGradient(TAnimationBmp& face, int firstEntry, FaceGradient gradient) const;
    // Three entries, of which at most the chosen one is lit.
    void PaintSensitivityLamps(TAnimationBmp& face, int firstEntry, VUSensitivity chosen, bool on) const;

private:
    Color foreground_ = kBlack;
    Color background_ = kBlack;
    std::array<LampColors, 2> playState_;
    LampColors setting_;
};

}  // namespace sorvex
