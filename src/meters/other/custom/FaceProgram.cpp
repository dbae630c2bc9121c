/*
 * Turns the function table in a face's palette into elements and needles once, at construction,
 * and then runs them frame by frame. A frame reads the times, recolours the palette entries
 * through the elements in the table's order, and draws the needles once the face is painted.
 * Elements and needles keep their own state, so the program must live from frame to frame.
 */
#include "meters/other/custom/FaceProgram.h"

#include "foundation/Playback.h"
#include "foundation/SorvexInformation.h"
#include "meters/other/custom/BarElements.h"
#include "meters/other/custom/ColorElements.h"
#include "meters/other/custom/DigitElements.h"
#include "meters/other/custom/SettingElements.h"

namespace sorvex::custom {

// Serves the element types through the MakeElement overloads; for a needle the non-template
// overload in the class wins, so needles land in needles_.
void FaceProgram::Add(const auto& function) {
    elements_.push_back(MakeElement(function, setup_));
}

FaceProgram::FaceProgram(const ElementSetup& setup) : setup_(setup) {
    const FunctionTable table = ParseFunctionTable(setup.face.SavedPalette());
    codes_ = table.codes;
    for (const Function& function : table.functions) std::visit([this](const auto& typed) { Add(typed); }, function);
    for (int i = 0; i < kLampColorCount; ++i) {
        lampColors_[i] = {setup.settings.GetColor(CustomColorSlot(i)), setup.settings.GetLightsOutColor(i)};
    }
}

Times FaceProgram::ReadTimes() const {
    constexpr double kSecondsPerDay = 86400;
    Times times{.hasPlayer = TMediaInformation::GetPlayerCore() != nullptr};
    if ((codes_.Has(FunctionCode::PlayPosition) || codes_.Has(FunctionCode::PlayTimeDigit)) && Playback::HasMedia()) {
        times.position = Playback::Position();
        times.duration = Playback::Duration();
    }
    if (codes_.Has(FunctionCode::ElapsedDigit)) {
        // The elapsed values are in days, so half a day, 0.5, becomes 43200 seconds.
        times.playedThisRun = TSorvexInformation::GetSessionElapsed() * kSecondsPerDay;
        times.playedInTotal = TSorvexInformation::GetTotalElapsed() * kSecondsPerDay;
    }
    return times;
}

void FaceProgram::Recolor(const Readings& readings) {
    for (const ElementPtr& element : elements_) element->Update(readings);
    // Comes last, so the fixed entries win over a function whose run overlaps them.
    PaintFixedEntries(readings.IsStopped());
}

void FaceProgram::DrawNeedles(const Channel& channel, const Readings& readings) {
    for (NeedleElement& needle : needles_) needle.Draw(channel, readings);
}

void FaceProgram::ForgetNeedleWindows() {
    for (NeedleElement& needle : needles_) needle.ForgetWindow();
}

void FaceProgram::PaintFixedEntries(bool stopped) const {
    const auto& [face, settings] = setup_;
    const Color background = settings.GetBackgroundInUse();
    const Color preset = TSorvexInformation::GetBackgroundColor();
    face.SetPaletteColor(kCustomForegroundEntry, settings.GetColor(ColorSlot::Foreground));
    face.SetPaletteColor(kCustomBackgroundEntry, background);
    face.SetPaletteColor(kCustomPresetBackgroundEntry, preset);

    // Without the bevel both its entries take the preset's background colour. That happens only
    // when the frame is off and the face has BevelOnlyWithFrame.
    const bool bevel =
        settings.GetBoolValue(Option::ShowFrame) || !settings.FaceHas(CustomFaceFunction::BevelOnlyWithFrame);
    face.SetPaletteColor(kCustomLightBevelEntry, bevel ? GetGradientColor(ThemeColor1(), background, 100, 30) : preset);
    face.SetPaletteColor(kCustomDarkBevelEntry, bevel ? GetGradientColor(ThemeColor2(), background, 100, 60) : preset);
    for (int i = 0; i < kLampColorCount; ++i)
        face.SetPaletteColor(kCustomLampEntries + i, lampColors_[i].When(!stopped));
}

}  // namespace sorvex::custom
