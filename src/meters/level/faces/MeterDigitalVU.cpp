/*
 * Animates a digital VU face by rewriting its palette entries. ApplyFace works out the colours and
 * the 0 VU level from the settings; DrawChannel turns a channel's RMS level into a VU reading,
 * sets the entries of each part and then calls PaintFace. The channels share the face's palette,
 * so the entries are set anew for each, while the fades and the blinking lamp live in the
 * channel's render data.
 */
#include "meters/level/faces/MeterDigitalVU.h"

#include "foundation/SevenSegment.h"
#include "meters/common/FaceMenus.h"
#include "meters/common/LevelSource.h"
#include "meters/common/VUReadings.h"

namespace sorvex {
namespace {

using enum DigitalVUFaceFunction;

// The uses overlap. The ten level lamps take 193 to 202, which takes in the mode lamps, so a face
// shows one or the other. A read-out takes 24 entries, two signs, a point and three digits of
// seven strokes: from 144 it ends at 167, right before the second gradient, and from 229 at 252.
enum Entry {
    kDigitsForSeparators = 144,
    kSecondGradient = 168,
    kLevelLamps = 193,
    kSimpleLamp = 193,
    kCumulativeLamp = 194,
    kFadeLamp = 195,
    kPowerLamp = 197,
    kSensitivityLamps = 203,
    kChannelLamps = 206,
    kPeakSegments = 208,
    kDigitsForShades = 229,
};

// In VU.
constexpr std::array kLevelLampReadings{-20, -10, -6, -4, -2, -1, 0, 1, 2, 4};
constexpr int kBlinkMs = 1000;
constexpr Extended kLowestShownDB = -35;

// The entries of a read-out, in their order.
struct ReadOut {
    bool minus = false;
    bool plus = false;
    bool point = false;
    std::array<SevenSegmentPattern, 3> digits{};
};

ReadOut MakeReadOut(Extended reading, Extended zeroVU, bool plusLamp) {
    if (reading == kSilenceDB) return {};
    const ReadingDigits value(reading);
    // Without a plus lamp the minus bar is also part of the plus sign, so it is lit for both
    // signs; a sign of zero lights neither.
    ReadOut shown{.minus = value.sign < 0 || (value.sign > 0 && !plusLamp), .plus = value.sign > 0, .point = true};
    // Adding zeroVU takes the VU reading back to the scale of the limit: with 0 VU at -18, a
    // reading of -17 comes to -35 and fills all three places with the first pattern. That pattern
    // is no digit, hence the 1 added to the index below.
    if (reading + zeroVU <= kLowestShownDB) {
        shown.digits.fill(SevenSegmentPatterns.front());
    } else {
        const auto shape = [](int digit) { return SevenSegmentPatterns[1 + digit]; };
        shown.digits = {value.tens == 0 ? SevenSegmentPattern{} : shape(value.tens), shape(value.units),
                        shape(value.tenths)};
    }
    return shown;
}

}  // namespace

void TMeterDigitalVU::ApplyFace() {
    const Property& settings = Settings();
    const Color background = GetBackgroundColor();
    zeroVU_ = LimitZeroVU(settings.GetDBFSAt0VU());
    bar_ = DigitalVUBar(settings, background);
    roles_ = FaceRoles(settings, {background, settings.GetLightsOutColorAdjustment(), FaceHas(DimPlayState),
                                  FaceHas(DimSettingLamps)});
    const Color level = GetColor(ColorSlot::Level1);
    strokes_ = {level, UnlitSegmentColor(settings, level, background)};
    for (int i = 0; i < kPeakSegmentCount; ++i) peakColors_[i] = PeakColorsOf(i);
}

LampColors TMeterDigitalVU::PeakColorsOf(int segment) const {
    // Taken from the saved palette, because PaintPeakSegments overwrites these same entries in the
    // face.
    const Color own = Face().SavedPalette()[kPeakSegments + segment];
    if (FaceHas(OwnPeakColorsHidden)) return {own, GetBackgroundColor()};
    const Color lit = FaceHas(OwnPeakColors) ? own : Settings().GetPeakSegmentColor(segment);
    return {lit, MakeLightsOutColor(lit, GetBackgroundColor(), Settings().GetLightsOutColorAdjustment())};
}

void TMeterDigitalVU::InitRenderData(DigitalVURenderData& data, int) {
    // Clears the fades and restarts the blinking, but keeps the bar's last segment.
    data = {.bar = {.lastSegment = data.bar.lastSegment}};
}

void TMeterDigitalVU::DrawChannel(const Channel& channel, DigitalVURenderData& data, const TLevels& levels) {
    const VUSensitivity sensitivity = Settings().GetVUSensitivity();
    const int source = LevelChannelOf(OfferedChannelMode(Settings()), channel.index);
    const Extended reading = DecibelToVU(levels.DB[source].RMSDB[sensitivity], zeroVU_);
    const bool lampsOn = !levels.IsStopped() || !FaceHas(LampsOutWhenStopped);

    // Some entries have two uses, so the order matters.
    TAnimationBmp& face = Face();
    roles_.PaintPlayState(face, !levels.IsStopped());
    roles_.PaintSensitivityLamps(face, kSensitivityLamps, sensitivity, lampsOn);
    bar_.Paint(face, data.bar, bar_.FindSegment(reading));
    FaceHas(ModeLamps) ? PaintModeLamps(lampsOn) : PaintLevelLamps(reading);
    PaintChannelLamps(data, source, lampsOn);
    PaintPeakSegments(levels.DB[source].PeakDB);
    // Has to come after the play state, whose shades at 229 to 236 it overwrites. A backdrop
    // gradient other than Own would in turn overwrite its entries from 237 on.
    if (FaceHas(DigitsForShades)) DrawDigits(kDigitsForShades, reading);
    if (FaceHas(DigitsForSeparators)) {
        // Has to follow the bar, whose separators use these entries too.
        DrawDigits(kDigitsForSeparators, reading);
        roles_.PaintGradient(face, kSecondGradient,
                             ChooseGradient(FaceHas(SecondThemeGradient), FaceHas(SecondForegroundGradient)));
    }
    roles_.PaintBackdrop(face, ChooseGradient(FaceHas(ThemeGradient), FaceHas(ForegroundGradient)));
    PaintFace(channel);
}

void TMeterDigitalVU::PaintModeLamps(bool on) const {
    const auto paint = [&](Entry lamp, bool lit) {
        Face().SetPaletteColor(lamp, roles_.SettingLamp().When(on && lit));
    };
    const bool cumulative = Settings().GetDisplayType() == SegmentLighting::Cumulative;
    paint(kSimpleLamp, !cumulative);
    paint(kCumulativeLamp, cumulative);
    paint(kFadeLamp, Settings().GetFadeoutTime() > 0);
    paint(kPowerLamp, true);
}

void TMeterDigitalVU::PaintLevelLamps(Extended reading) const {
    int entry = kLevelLamps;
    for (const int from : kLevelLampReadings) {
        const Color lit = GetColor(from < 0 ? ColorSlot::PlayState1 : ColorSlot::PlayState2);
        // A reading of -3 lights the lamps for -20, -10, -6 and -4, which are entries 193 to 196.
        Face().SetPaletteColor(entry++, reading >= from ? lit : GetBackgroundColor());
    }
}

void TMeterDigitalVU::PaintChannelLamps(DigitalVURenderData& data, int source, bool on) const {
    const int lit = source == kCombined ? data.blinkingLamp : source;
    for (const int lamp : {kLeft, kRight}) {
        Face().SetPaletteColor(kChannelLamps + lamp, roles_.SettingLamp().When(on && lamp == lit));
    }
    if (!on || source != kCombined) return;
    data.blinkMs += TFrameRateInfo::GetFrameInterval();
    if (data.blinkMs < kBlinkMs) return;
    // The call that completes the 1000 ms has already painted the old lamp, so the other one
    // appears with the next. At 40 ms a frame the lamps change every 25 frames; while they are
    // out, the time stands still.
    data.blinkingLamp = lit == kLeft ? kRight : kLeft;
    data.blinkMs = 0;
}

void TMeterDigitalVU::PaintPeakSegments(Extended peakDB) const {
    for (int i = 0; i < kPeakSegmentCount; ++i) {
        Face().SetPaletteColor(kPeakSegments + i, peakColors_[i].When(peakDB >= Settings().GetSegment(i)));
    }
}

void TMeterDigitalVU::DrawDigits(int firstEntry, Extended reading) const {
    const ReadOut shown = MakeReadOut(reading, zeroVU_, FaceHas(PlusLamp));
    int entry = firstEntry;
    // Captures `entry` by reference, so the count runs on even though for_each takes its own copy
    // of the lambda. From 229, the signs and the point get 229 to 231, and the digits start at
    // 232, 239 and 246.
    const auto paint = [&](bool lit) { Face().SetPaletteColor(entry++, strokes_.When(lit)); };
    for (const bool lit : {shown.minus, shown.plus, shown.point}) paint(lit);
    for (const SevenSegmentPattern& digit : shown.digits) std::ranges::for_each(digit, paint);
}

void TMeterDigitalVU::AddMenuItems(Menu& menu) {
    using P = Property;
    P& settings = Settings();
    AddFaceMenu(menu, settings);

    Menu& patterns = menu.AddSubMenu(TSTR::Name(NameText::ColorPattern));
    const auto pattern = Stored(settings, &P::GetColorPattern, &P::SetColorPattern);
    AddRadioMenuItem(patterns, TSTR::Value(ValueText::PatternStandard), pattern, DigitalVUColorPattern::Standard);
    // Disabled on the faces where ApplyFaceRules would set the pattern back to Standard.
    AddRadioMenuItem(patterns, TSTR::Value(ValueText::Rainbow), pattern, DigitalVUColorPattern::Rainbow).enabled =
        !FaceHas(NoRainbow);

    Menu& types = menu.AddSubMenu(TSTR::Name(NameText::DisplayType));
    const auto type = Stored(settings, &P::GetDisplayType, &P::SetDisplayType);
    AddRadioMenuItem(types, TSTR::Value(ValueText::LightingSimple), type, SegmentLighting::Simple).enabled =
        !FaceHas(CumulativeOnly);
    AddRadioMenuItem(types, TSTR::Value(ValueText::LightingCumulative), type, SegmentLighting::Cumulative).enabled =
        !FaceHas(SimpleOnly);

    AddVUSensitivityMenu(menu, settings);
    AddZeroVUMenu(menu, settings);
    AddFaceOptionItems(menu, settings);
    AddChannelMenu(menu, settings);
}

}  // namespace sorvex
