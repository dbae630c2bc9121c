/*
 * Measures the level of each note in the spectrum, lights the keys of a keyboard and adds a column
 * to a scrolling roll. LayOutChannel paints the resting picture and records the key colors;
 * DrawChannel then measures the notes, updates the threshold and paints one column for each step
 * that is due. The threshold is also published as a shared value under a name made from this
 * meter's key and the channel mode, so that other meters can read it. Those values are withdrawn
 * when the settings change and when the meter is destroyed.
 */
#include "meters/level/MeterPianoRollGraph.h"

#include "engine/drawing/BitmapFont.h"
#include "foundation/SorvexInformation.h"
#include "meters/common/ScopeMenus.h"
#include "meters/level/PianoRollThreshold.h"

namespace sorvex {
namespace {

constexpr Color kOutlineColor = 0x808080;

// A keyboard of a fixed size fixes the height, or limits it.
class TMeterPianoRollGraphDisplayPosition final : public TMeterDisplayPosition {
public:
    explicit TMeterPianoRollGraphDisplayPosition(const TMeterPianoRollGraph& meter)
        : TMeterDisplayPosition(meter), meter_(meter) {}

    void MoveEdge(Edge edge, int position) override {
        const auto keyboard = FixedKeyboardHeight(meter_.Settings());
        // Without a fixed keyboard height the meter resizes freely, and the width is free in
        // either case.
        if (!keyboard || IsLeftOrRight(edge)) return TMeterDisplayPosition::MoveEdge(edge, position);
        // The keyboard alone decides the height here, so a vertical drag has no effect.
        if (meter_.Settings().GetAutoAdjustHeight()) return;

        // The opposite edge stays where it is, so the height is the distance from it to the
        // pointer.
        const int wanted = edge == Edge::Top ? GetEdge(Edge::Bottom) - position : position - GetEdge(Edge::Top);
        // A keyboard 100 high with a margin of 3 and a frame that is shown and not rounded gives
        // 100 + 6 + 2 = 108.
        const int highest = *keyboard + meter_.GetFrameHeight() + (meter_.GetShowFrame() ? 2 : 0);
        SetBoundsRect(WithSpan(edge, EnsureRangeInt(wanted, meter_.GetMinSizeWithFrame().height, highest)));
    }

private:
    const TMeterPianoRollGraph& meter_;
};

Extended VolumeDB(const TLevels& levels, ChannelMode mode) {
    const auto volume = [&](int channel) { return levels.DB[channel].RMSDB[VUSensitivity::Low]; };
    // Higher takes the louder of left and right; the other modes have a level entry of their own.
    // The RMS value is the Low one whatever the settings say.
    return mode == ChannelMode::Higher ? std::max(volume(kLeft), volume(kRight)) : volume(LevelsIndex(mode));
}

void PaintKey(Canvas& canvas, const PianoKeyboard::Key& key, Color color) {
    canvas.SetPen({kOutlineColor});
    canvas.SetBrushColor(color);
    canvas.Polygon(key.outline);
}

void PaintOctaveLabel(Canvas& canvas, const PianoKeyboard::OctaveLabel& label) {
    const BitmapFont& font = BitmapFont::Large();
    canvas.SetPen({kOutlineColor});
    canvas.SetBrushColor(kWhite);
    canvas.Rectangle(label.box);
    // A box too low for the digits stays blank instead of letting them run over its border, as
    // DT_NOCLIP would allow.
    if (label.box.Height() <= font.Height() + 1) return;
    canvas.SetTextColor(kBlack);
    font.Draw(canvas, std::to_wstring(label.octave), label.box, DT_CENTER | DT_VCENTER | DT_NOCLIP);
}

void PaintSeparator(Canvas& canvas, const Rect& roll, int x) {
    canvas.FillRect({x, roll.top, x + 1, roll.bottom}, kOutlineColor);
}

}  // namespace

TMeterPianoRollGraph::~TMeterPianoRollGraph() {
    // An exception that left a destructor would end the program, so a failure is reported instead.
    Attempt([this] { WithdrawThresholds(); }, TSorvexInformation::ReportError);
}

Size TMeterPianoRollGraph::AdjustSize(Size requested) const {
    const auto keyboard = FixedKeyboardHeight(Settings());
    // With automatic height the keyboard sets the height; otherwise it only caps it. For a
    // keyboard of 100 and a frame of 6, a request of 300 becomes 106, while one of 80 is kept
    // unless the height is automatic.
    if (keyboard && (Settings().GetAutoAdjustHeight() || *keyboard < requested.height))
        requested.height = *keyboard + GetFrameHeight();
    return requested;
}

void TMeterPianoRollGraph::ApplyProperty() {
    // The new settings may draw other channel modes, and a value published for a mode no longer
    // drawn would stay behind. DrawChannel publishes the current ones again at its next step.
    WithdrawThresholds();
    emphasisTable_ = MakeSpectrumEmphasisTable(Settings().GetEmphasis(), Settings().GetSharpness());
    // Rebuilds the note map for the current width of a spectrum bin.
    MediaChanged();
}

void TMeterPianoRollGraph::LayOutChannel(const Channel& channel, PianoRollRenderData& data) {
    const Property& settings = Settings();
    Bitmap& canvas = channel.canvas;
    const bool showsKeys = IsOn(Option::ShowScale);
    data.mode = ModeOfCurve(settings.GetSupportedChannels(), GetChannelMode(), channel.index);
    // The name is built once here, since DrawChannel needs it at each step.
    data.thresholdName = ThresholdValueName(GetSubKey(), data.mode);
    data.keyboard = CalcPianoKeyboard(settings, channel.rect);
    canvas.FillRect(channel.rect, GetBackgroundColor());

    const auto& keys = data.keyboard.keys;
    // front() and back() below need at least one key.
    if (keys.empty()) return;
    // Keys run from the bottom up, so the last one gives the roll's top and the first its bottom.
    data.roll = {channel.rect.left + (showsKeys ? data.keyboard.width : 0), keys.back().rowTop, channel.rect.right,
                 keys.front().rowBottom};
    for (const Key& key : keys) {
        const NoteColors unlit = ColorsOf(key, 0);
        canvas.FillRect({data.roll.left, key.rowTop, data.roll.right, key.rowBottom}, unlit.cell);
        // The color is recorded as it is painted, because PaintStep repaints a key only when its
        // color differs from the recorded one.
        if (showsKeys) PaintKey(canvas, key, data.keyColors[key.note] = unlit.key);
    }
    if (showsKeys) {
        // Labels come after the keys so that they lie on top of them.
        for (const auto& label : data.keyboard.labels) PaintOctaveLabel(canvas, label);
    }
    // The spacing equals the distance the roll scrolls between two separators in PaintStep, so new
    // lines continue this pattern. The interval must be at least 1, or the loop would not advance.
    for (int x = data.roll.left; x < data.roll.right; x += settings.GetVertLineIntervalInUse() * GetColumnWidth())
        PaintSeparator(canvas, data.roll, x);
}

void TMeterPianoRollGraph::DrawChannel(const Channel& channel, PianoRollRenderData& data, const TLevels& levels) {
    // This comes before the test for a due step, so that a stop resets the threshold even when no
    // new column follows.
    if (levels.IsStopped()) data.threshold.Reset();
    if (!data.stepper.StepIsDue(levels)) return;

    const NoteLevels notes = noteMap_.Measure(levels.TimedLevelPtr->frequency, data.mode, Settings());
    // The threshold must take in these notes before it is published and before PaintStep compares
    // them with it.
    data.threshold.Follow(notes, VolumeDB(levels, data.mode), Settings());
    TSorvexInformation::SetSharedValue(data.thresholdName, std::to_wstring(data.threshold.Level()));
    PaintStep(channel.canvas, data, notes);
}

void TMeterPianoRollGraph::AddMenuItems(Menu& menu) {
    using P = Property;
    P& settings = Settings();
    AddChoiceMenu(menu, NameText::ColorPattern, Stored(settings, &P::GetColorPattern, &P::SetColorPattern),
                  {ValueText::PatternStandard1, ValueText::PatternStandard2, ValueText::PatternKeyLight,
                   ValueText::PatternKeyLightToSpecified});
    AddChoiceMenu(menu, NameText::KeyboardSize, Stored(settings, &P::GetKeyboardSize, &P::SetKeyboardSize),
                  {ValueText::Automatic, ValueText::KeyboardSmallest, ValueText::KeyboardSmall,
                   ValueText::KeyboardMedium, ValueText::KeyboardLarge, ValueText::KeyboardLargest});
    AddToggleItem(menu, NameText::AutoAdjustHeight, Stored(settings, &P::GetAutoAdjustHeight, &P::SetAutoAdjustHeight));
    AddChoiceMenu(menu, NameText::ThresholdType, Stored(settings, &P::GetThresholdType, &P::SetThresholdType),
                  {ValueText::ThresholdAutomatic, ValueText::ThresholdVolume, ValueText::ThresholdPeak,
                   ValueText::ThresholdAbsolute});
    AddDecibelStepMenu(menu, NameText::Threshold, Stored(settings, &P::GetThreshold, &P::SetThreshold),
                       -kThresholdLimitDB, kThresholdLimitDB);
    AddSharpnessMenu(menu, settings);
    AddEmphasisMenu(menu, settings);
    AddToggleItem(menu, NameText::OnlyIndicationOctave,
                  Stored(settings, &P::GetOnlyIndicationOctave, &P::SetOnlyIndicationOctave));
    AddToggleItem(menu, NameText::ShowOctaveLabel, Stored(settings, &P::GetShowOctaveLabel, &P::SetShowOctaveLabel));
    AddOptionItems(menu, settings, {Option::UseFilter, Option::ChangeBG2PBG, Option::ShowScale, Option::ShowFrame});
    AddChannelMenu(menu, settings);
}

std::unique_ptr<TMeterDisplayPosition> TMeterPianoRollGraph::CreateDisplayPosition() const {
    return std::make_unique<TMeterPianoRollGraphDisplayPosition>(*this);
}

// Gives the colors of the key and of its cell in the roll for one level; the emphasis is applied
// here, so callers pass the raw level.
auto TMeterPianoRollGraph::ColorsOf(const Key& key, std::uint8_t level) const -> NoteColors {
    const bool evenOctave = key.note / kNotesPerOctave % 2 == 0;
    const Color octave = GetColor(evenOctave ? ColorSlot::GraphBkGnd1 : ColorSlot::GraphBkGnd2);
    // A black key's row is shaded from its octave's color toward the background, which sets it
    // apart from the white rows.
    const Color row = key.black ? GetGradientColor(octave, GetBackgroundColor(), 10, 2) : octave;
    const Color unlit = GetColor(key.black ? ColorSlot::BlackKey : ColorSlot::WhiteKey);
    if (level == 0) return {unlit, row};

    const int steps = std::max<int>(Settings().GetDisplayGradation(), 1);
    // Dividing by the table's 256 entries keeps the step below steps: with 4 steps, 128 gives 2
    // and 255 gives 3.
    const int step = emphasisTable_[level] * steps / static_cast<int>(emphasisTable_.size());
    const Color light = GetColor(key.black ? ColorSlot::LightBlackKey : ColorSlot::LightWhiteKey);
    // The extra step keeps the weakest lit level distinct from the unlit color: 4 steps use
    // positions 1 to 4 of 5, and position 0 is the unlit color.
    const Color lit = GetGradientColor(unlit, light, steps + 1, step + 1);
    // Runs the other way: the strongest step has position 0, the full light color, and weaker
    // steps move toward the given color.
    const auto lightToward = [&](Color weakest) { return GetGradientColor(light, weakest, steps, steps - 1 - step); };
    switch (Settings().GetColorPattern()) {
        case PianoRollPattern::Rainbow: return {lit, GetRainbowColorFromDark(steps, step)};
        case PianoRollPattern::TranslucentRainbow:
            return {lit, MixColor(row, GetRainbowColorFromDark(steps, step), 180)};
        case PianoRollPattern::KeyLight: return {lit, lightToward(row)};
        case PianoRollPattern::KeyLightToSpecified:
            return {lit, MixColor(row, lightToward(Settings().GetEffectiveSpecifiedColor()), 200)};
        // With other patterns just the key lights up, and the cell keeps its row's color.
        default: return {lit, row};
    }
}

void TMeterPianoRollGraph::PaintStep(Bitmap& canvas, PianoRollRenderData& data, const NoteLevels& notes) const {
    // The old picture moves first; the strip this frees beside the keyboard is then filled in for
    // each key.
    const Rect column = ScrollPlot(canvas, data.roll, ScrollDirection::LeftToRight, GetColumnWidth());
    for (const Key& key : data.keyboard.keys) {
        const std::uint8_t level = notes.ofNote[key.note];
        // A level equal to the threshold counts as sounding. Level 0 stays unlit even at a
        // threshold of 0, because ColorsOf treats it so.
        const NoteColors colors = ColorsOf(key, level >= data.threshold.Level() ? level : 0);
        canvas.FillRect({column.left, key.rowTop, column.right, key.rowBottom}, colors.cell);
        // The exchange records the new color and yields the old one, so a key is redrawn only on a
        // change. It is skipped when no keys are shown.
        if (IsOn(Option::ShowScale) && std::exchange(data.keyColors[key.note], colors.key) != colors.key)
            PaintKey(canvas, key, colors.key);
    }
    // With an interval of 3 the count runs 1, 2, 0, and each 0 draws a line. The line follows the
    // cells, which would otherwise cover it.
    data.stepsSinceLine = (data.stepsSinceLine + 1) % Settings().GetVertLineIntervalInUse();
    if (data.stepsSinceLine == 0) PaintSeparator(canvas, column, column.left);
}

void TMeterPianoRollGraph::WithdrawThresholds() const {
    // Goes through all modes, since no record is kept of which ones were published.
    for (std::uint8_t mode = 0; mode < kChannelModeCount; ++mode)
        TSorvexInformation::DeleteSharedValue(ThresholdValueName(GetSubKey(), ChannelMode{mode}));
}

}  // namespace sorvex
