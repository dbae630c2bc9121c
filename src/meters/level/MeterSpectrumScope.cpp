/*
 * Draws the current spectrum as a curve for each channel mode shown, with optional held peaks and
 * the note threshold of a chosen piano roll. LayOutChannel sets up the scale and the curves, and
 * MapBins lists the x positions and bins that the curves pass through. DrawChannel repaints the
 * plot from those lists: grid, peaks, live curves, then thresholds. The threshold reaches this
 * meter as a shared value, found by the roll's key and the curve's mode.
 */
#include "meters/level/MeterSpectrumScope.h"

#include <algorithm>
#include <ranges>

#include "foundation/SorvexInformation.h"
#include "meters/common/ChannelData.h"
#include "meters/common/ScopeMenus.h"
#include "meters/level/PianoRollGraphMeterProperty.h"
#include "meters/level/PianoRollThreshold.h"
#include "meters/level/SpectrumScopeScale.h"

namespace sorvex {
namespace {

// The menu offers two modes more than the editor does.
constexpr ChannelModes kDrawnChannels = kCurveChannels | ChannelModes{ChannelMode::Higher, ChannelMode::Difference};

auto LivePianoRolls() {
    // The list holds meters of other kinds too, so the kind's name picks out the piano rolls.
    return TCustomMeter::GetLiveMeters() | std::views::filter([](const TCustomMeter* meter) {
               return meter->GetProperty().GetKindName() == TPianoRollGraphMeterProperty::kKindName;
           });
}

int RowOf(const Rect& plot, std::uint8_t intensity) {
    // Fixed-point scaling with 10 fractional bits. A height of 100 gives 401, and intensity 255
    // then rises 99 pixels, to the top row. At a height of 255 it would rise 255 pixels, one above
    // the plot, hence the limit to plot.top.
    const int heightScale = (plot.Height() << 10) / 255;
    return std::max(plot.bottom - 1 - (intensity * heightScale >> 10), plot.top);
}

void DrawCurve(Canvas& canvas, SpectrumScopeRenderData& data, Color color, auto intensityOfBin) {
    // The points are a buffer that all curves share in turn. There must be at least one column,
    // since the last point is copied below; DrawChannel checks for that.
    data.points.clear();
    for (const auto [x, bin] : data.columns) data.points.push_back({x, RowOf(data.scale.plot, intensityOfBin(bin))});
    // A polyline leaves out its last point.
    data.points.push_back(data.points.back() + Point{1, 0});
    canvas.SetPen({color});
    canvas.Polyline(data.points);
}

void AddThresholdMenu(Menu& menu, TSpectrumScopeMeterProperty& settings) {
    using P = TSpectrumScopeMeterProperty;
    const auto target = Stored(settings, &P::GetTargetPianoRollGraph, &P::SetTargetPianoRollGraph);
    Menu& targets = menu.AddSubMenu(TSTR::Name(NameText::ShowPianoRollThreshold));
    // The first entry clears the target; the ones after the separator store the key of a live
    // piano roll.
    AddRadioMenuItem(targets, TSTR::Value(ValueText::None), target, {});
    targets.AddSeparator();
    for (const TCustomMeter* roll : LivePianoRolls())
        AddRadioMenuItem(targets, EscapeMnemonics(roll->GetProperty().GetName()), target, roll->GetSubKey());
}

}  // namespace

void TMeterSpectrumScope::ApplyProperty() {
    FrequencyRangeMeter::ApplyProperty();
    emphasisTable_ = MakeSpectrumEmphasisTable(Settings().GetEmphasis(), Settings().GetSharpness());
    // The target may be among the changed settings, so it is looked up again.
    MetersChanged();
}

void TMeterSpectrumScope::MetersChanged() {
    // The result is kept, so drawing a frame needs no search through the live meters.
    targetFound_ = std::ranges::any_of(LivePianoRolls(), [this](const TCustomMeter* roll) {
        return roll->GetSubKey() == Settings().GetTargetPianoRollGraph();
    });
}

void TMeterSpectrumScope::LayOutChannel(const Channel& channel, Data& data) {
    const BitmapFont& font = BitmapFont::Of(Settings().GetInplantFontType());
    channel.canvas.FillRect(channel.rect, GetBackgroundColor());
    data.scale = CalcSpectrumScopeScale(channel.rect, GetAxis(), font, IsOn(Option::ShowScale));
    if (IsOn(Option::ShowScale)) data.scale.Paint(channel.canvas, font, GetColor(ColorSlot::Scale));

    // Curves are appended, so data.curves must be empty on entry.
    for (int i = 0; i < CurveCount(GetChannelMode()); ++i) data.curves.push_back(MakeCurve(channel.index, i));
    // At most one point for each pixel column, plus the closing point that DrawCurve adds.
    data.points.reserve(data.scale.plot.Width() + 1);
    data.hold.Start(GetHoldTime());
    MapBins(data);
}

// To interpolate is to give a bin one point only, so that the polyline slopes from bin to bin.
void TMeterSpectrumScope::MapBins(Data& data) {
    const Rect& plot = data.scale.plot;
    const bool interpolates = IsOn(Option::LinearInterpolation);
    data.columns.clear();
    for (int x = plot.left; x < plot.right; ++x) {
        const int bin = FrequencyToBin(GetAxis().FrequencyAt(x - plot.left, plot.Width()));
        const bool repeated = !data.columns.empty() && bin == data.columns.back().bin;
        // Without interpolation each pixel column gets an entry. With it, a bin is entered where
        // it first appears, and the last column is added so that the curve reaches the right edge:
        // bins 4, 4, 5, 5, 5 give entries at columns 0, 2 and 4.
        if (!interpolates || !repeated || x == plot.right - 1) data.columns.push_back({x, bin});
    }
}

void TMeterSpectrumScope::DrawChannel(const Channel& channel, Data& data, const TLevels& levels) {
    if (data.columns.empty()) return;
    Bitmap& canvas = channel.canvas;
    // Only the plot is cleared; the scale around it was painted by LayOutChannel and must stay.
    canvas.FillRect(data.scale.plot, GetBackgroundColor());
    if (IsOn(Option::ShowGrid)) data.scale.PaintGrid(canvas, GetColor(ColorSlot::Grid));

    const auto intensity = [&](const Data::Curve& curve, int bin) {
        return emphasisTable_[ChannelByte(levels.TimedLevelPtr->frequency, curve.mode, bin)];
    };
    if (GetHoldTime() != 0) {
        // When the hold time runs out, the peaks of all curves are dropped together. The loop
        // below fills them again from this same frame, so the peak curve falls to the live one
        // instead of to zero.
        if (!data.hold.Tick()) {
            for (Data::Curve& curve : data.curves) curve.peaks = {};
            data.hold.Start(GetHoldTime());
        }
        for (Data::Curve& curve : data.curves) {
            // Drawing also updates: the function raises the stored peak of each bin it visits and
            // returns it. Peaks hold emphasized intensities, the same scale as the live curves.
            DrawCurve(canvas, data, curve.peakColor,
                      [&](int bin) { return curve.peaks[bin] = std::max(curve.peaks[bin], intensity(curve, bin)); });
        }
    }
    // The live curves follow the peaks so that they stay visible where both meet.
    for (const Data::Curve& curve : data.curves)
        DrawCurve(canvas, data, curve.color, [&](int bin) { return intensity(curve, bin); });
    // Thresholds come last because they invert the finished picture.
    if (targetFound_) DrawThresholds(canvas, data);
}

void TMeterSpectrumScope::AddMenuItems(Menu& menu) {
    Property& settings = Settings();
    AddRangeLimitItem(menu, settings);
    AddAxisTypeMenu(menu, settings);
    AddSharpnessMenu(menu, settings);
    AddEmphasisMenu(menu, settings);
    AddLabelFontMenu(menu, settings);
    AddOptionItems(
        menu, settings,
        {Option::LinearInterpolation, Option::ChangeBG2PBG, Option::ShowScale, Option::ShowGrid, Option::ShowFrame});
    AddChannelMenu(menu, Stored(settings, &Property::GetChannel, &Property::SetChannel), kDrawnChannels);
    AddThresholdMenu(menu, settings);
}

std::uint8_t TMeterSpectrumScope::GetHoldTime() const {
    // Bit 7 of the stored byte is ignored; a result of 0 turns the peak curves off.
    return LowSevenBits(Settings().GetPeakHoldTime());
}

auto TMeterSpectrumScope::MakeCurve(int positionIndex, int curve) const -> Data::Curve {
    const ChannelMode mode = ModeOfCurve(kDrawnChannels, GetChannelMode(), positionIndex, curve);
    const auto color = [&](ColorSlot slot) {
        return mode == ChannelMode::Right ? RightChannelColor(Settings(), GetChannelMode(), GetColor(slot))
                                          : GetColor(slot);
    };
    return {mode, color(ColorSlot::LuminescentLine), color(ColorSlot::PeakHold),
            ThresholdValueName(Settings().GetTargetPianoRollGraph(), mode)};
}

// A line inverts what lies under it, so two on one row would cancel out.
void TMeterSpectrumScope::DrawThresholds(Bitmap& canvas, const Data& data) const {
    std::optional<int> inverted;
    for (const Data::Curve& curve : data.curves) {
        const std::wstring& threshold = TSorvexInformation::GetSharedValue(curve.thresholdName);
        // No value is published for this mode, so there is no line to draw.
        if (threshold.empty()) continue;
        // The shared value is a raw level, so it goes through this meter's own emphasis to lie on
        // the curves' scale. The limits keep the index inside the table, and text that is not a
        // number counts as 0.
        const int y = RowOf(data.scale.plot, emphasisTable_[std::clamp(ParseInt(threshold).value_or(0), 0, 255)]);
        // The exchange remembers this row for the next curve and skips the line if the one before
        // it was on the same row.
        if (std::exchange(inverted, y) == y) continue;
        // Nothing has to be inverted back, since the next frame clears the plot first.
        for (Pixel& pixel : canvas.Pixels().Row(y, data.scale.plot)) pixel ^= kRgbMask;
    }
}

}  // namespace sorvex
