/*
 * Shows peak levels with needles. DrawChannel feeds the averaged peak to the needles, which keep
 * their deflection and hold from one call to the next, then sets the palette and draws them onto
 * the face.
 */
#include "meters/level/faces/MeterAnalogPeak.h"

#include "meters/common/LevelSource.h"

namespace sorvex {

void TMeterAnalogPeak::ApplyFace() {
    NeedleMeter::ApplyFace();
    holdColors_ = ColorsOfNeedles(ColorSlot::PeakHoldNeedle);
}

void TMeterAnalogPeak::DrawChannel(const Channel& channel, PeakNeedles& needles, const TLevels& levels) {
    const Property& settings = Settings();
    const PeakNeedle::Speeds speeds{settings.GetAttenuationSpeedAnalyze(), settings.GetAttenuationSpeedHold(),
                                    settings.GetPeakHoldTime()};
    for (int i = 0; i < NeedleCount(); ++i) {
        // On a face with two needles, the second one reads the channel after the position's own.
        const Extended level = levels.Linear[LevelChannelOf(GetChannelMode(), channel.index + i)].PeakAverage;
        needles[i].Follow(level, speeds, PeakNeedle::Rest::Free);
    }
    PaintRoles(levels);
    PaintFace(channel, [&](const Channel& onFace) { DrawNeedles(onFace, needles); });
}

void TMeterAnalogPeak::DrawNeedles(const Channel& channel, const PeakNeedles& needles) const {
    // A thin needle is shadowed on a mirrored face only.
    const bool shadowed = FaceHas(Mirrored) || Settings().GetNeedleThickness() != NeedleThickness::Thin;
    const Point origin = channel.rect.TopLeft();
    for (int i = 0; i < NeedleCount(); ++i) {
        const PeakNeedle& needle = needles[i];
        // The hold needle goes first, so that the main needle covers it where they meet.
        if (needle.IsHolding()) {
            DrawHoldNeedle(channel.canvas, Dial().NeedleAt(needle.HoldDeflection(), origin), holdColors_[i]);
        }
        DrawNeedle(channel.canvas, Dial().NeedleAt(needle.Deflection(), origin), StyleOf(i, shadowed));
    }
}

void TMeterAnalogPeak::AddMenuItems(Menu& menu) {
    AddFaceAndThicknessMenus(menu);
    AddFaceOptionItems(menu, Settings());
    AddChannelMenu(menu, Settings());
}

}  // namespace sorvex
