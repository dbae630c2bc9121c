/*
 * Turns the RMS level into a needle deflection, measured against a full scale that ApplyFace
 * derives from the 0 VU setting. DrawChannel sets the palette for the roles and lamps before
 * PaintFace, and draws the needles from within it.
 */
#include "meters/level/faces/MeterAnalogVU.h"

#include "meters/common/LevelSource.h"
#include "meters/common/VUReadings.h"

namespace sorvex {

void TMeterAnalogVU::ApplyFace() {
    NeedleMeter::ApplyFace();
    fullScale_ = VUFullScale(LimitZeroVU(Settings().GetDBFSAt0VU()));
}

void TMeterAnalogVU::DrawChannel(const Channel& channel, std::monostate&, const TLevels& levels) {
    PaintRoles(levels);
    PaintLamps(levels.IsStopped());
    PaintFace(channel, [&](const Channel& onFace) {
        for (int i = 0; i < NeedleCount(); ++i) {
            const auto& rms = levels.Linear[LevelChannelOf(OfferedChannelMode(Settings()), channel.index + i)].RMS;
            const Extended deflection = VUDeflection(rms[Settings().GetVUSensitivity()], fullScale_);
            DrawNeedle(onFace.canvas, Dial().NeedleAt(deflection, onFace.rect.TopLeft()), StyleOf(i, true));
        }
    });
}

void TMeterAnalogVU::PaintLamps(bool stopped) const {
    enum Entry { kOwnLampColors = 201, kLamps = 217 };
    constexpr int kLampCount = 3;

    const VUSensitivity sensitivity = std::min(Settings().GetVUSensitivity(), VUSensitivity::Low);
    if (!FaceHas(OwnLampColors)) {
        return Roles().PaintSensitivityLamps(Face(), kLamps, sensitivity, !stopped || !FaceHas(LampsOutWhenStopped));
    }
    // The face stores three lamp colours for each sensitivity. Index 1 gives 201 + 3 * 1 = 204, so
    // entries 204 to 206 are copied to the lamps at 217 to 219. The clamp to Low above keeps the
    // index within the stored triples.
    const int triple = kOwnLampColors + kLampCount * static_cast<int>(sensitivity);
    for (int i = 0; i < kLampCount; ++i) Face().SetPaletteColor(kLamps + i, Face().GetPaletteColor(triple + i));
}

void TMeterAnalogVU::AddMenuItems(Menu& menu) {
    Property& settings = Settings();
    AddFaceAndThicknessMenus(menu);
    AddVUSensitivityMenu(menu, settings);
    AddZeroVUMenu(menu, settings);
    AddFaceOptionItems(menu, settings);
    AddChannelMenu(menu, settings);
}

}  // namespace sorvex
