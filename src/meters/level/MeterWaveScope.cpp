/*
 * Draws the frame's samples as one or two waves, either as a fresh picture per frame or as a trace
 * that goes on from the last one. ApplyProperty caches the colours and the emphasis table that the
 * other methods read, so it must run before them. LayOutChannel paints background and scale and
 * settles whether the waves need layers; DrawChannel then turns samples into pixel rows with
 * PlaceSamples and hands them to the routine of the mode. Trace and Roll keep their progress in
 * the render data, which has to outlive the frame.
 */
#include "meters/level/MeterWaveScope.h"

#include <algorithm>

#include "foundation/FrameRateInfo.h"
#include "meters/common/ChannelData.h"
#include "meters/common/ScopeMenus.h"
#include "meters/level/WaveScopeScale.h"

namespace sorvex {

void TMeterWaveScope::ApplyProperty() {
    const Color line = GetColor(ColorSlot::LuminescentLine);
    colors_ = {line, RightChannelColor(Settings(), GetChannelMode(), line)};
    ampTable_ = MakeWaveEmphasisTable(Settings().GetEmphasis(), Settings().GetSharpness());
}

void TMeterWaveScope::LayOutChannel(const Channel& channel, WaveScopeRenderData& data) {
    const BitmapFont& font = BitmapFont::Of(Settings().GetInplantFontType());
    const bool labelled = IsOn(Option::ShowScale);
    channel.canvas.FillRect(channel.rect, GetBackgroundColor());
    data.scale = labelled || IsOn(Option::ShowGrid) ? CalcWaveScopeScale(channel.rect, font, labelled)
                                                    : PlotScale{.plot = channel.rect};
    if (labelled) data.scale.Paint(channel.canvas, font, GetColor(ColorSlot::Scale));

    const WaveScopeMode mode = Settings().GetProcessingMode();
    // Fading belongs to Trace alone. A single wave without it draws straight onto the canvas, so
    // it gets no layers, and neither does Snapshot.
    const std::uint8_t fadeStep = mode == WaveScopeMode::Trace ? Settings().GetFadeoutTime() : 0;
    const int waves = CurveCount(GetChannelMode());
    if (mode != WaveScopeMode::Snapshot && (waves > 1 || fadeStep > 0))
        data.layers.emplace(data.scale.plot, std::span(colors_).first(waves), GetBackgroundColor(), fadeStep);
}

void TMeterWaveScope::DrawChannel(const Channel& channel, WaveScopeRenderData& data, const TLevels& levels) {
    const Rect& plot = data.scale.plot;
    const WaveScopeMode mode = Settings().GetProcessingMode();
    if (plot.IsEmpty() || mode > WaveScopeMode::Roll) return;
    // Trace and Roll add to what earlier frames left, so the plot is cleared for Snapshot alone.
    if (mode == WaveScopeMode::Snapshot) {
        channel.canvas.FillRect(plot, GetBackgroundColor());
        if (IsOn(Option::ShowGrid)) data.scale.PaintGrid(channel.canvas, GetColor(ColorSlot::Grid));
    }

    for (int i = 0; i < CurveCount(GetChannelMode()); ++i) {
        const WaveRows rows =
            PlaceSamples(levels, ModeOfCurve(kCurveChannels, GetChannelMode(), channel.index, i), plot);
        const WaveTarget target =
            data.layers ? data.layers->Target(i) : WaveTarget{channel.canvas, plot, colors_[i], GetBackgroundColor()};
        switch (mode) {
            case WaveScopeMode::Snapshot: DrawWaveSnapshot(target, rows); break;
            case WaveScopeMode::Trace: data.traces[i].Sweep(target, rows, SweepStep(plot)); break;
            case WaveScopeMode::Roll: data.traces[i].Roll(target, rows, SweepStep(plot)); break;
        }
    }
    if (data.layers) data.layers->ComposeOnto(channel.canvas);
}

void TMeterWaveScope::AddMenuItems(Menu& menu) {
    using P = Property;
    P& settings = Settings();
    AddChoiceMenu(menu, NameText::OperatingMode, Stored(settings, &P::GetProcessingMode, &P::SetProcessingMode),
                  {ValueText::Snapshot, ValueText::Trace, ValueText::Roll});
    AddWaveProcessingMenu(menu, settings);
    AddSharpnessMenu(menu, settings);
    AddEmphasisMenu(menu, settings);
    AddLabelFontMenu(menu, settings);
    AddOptionItems(menu, settings, {Option::ChangeBG2PBG, Option::ShowScale, Option::ShowGrid, Option::ShowFrame});
    AddChannelMenu(menu, settings);
}

WaveRows TMeterWaveScope::PlaceSamples(const TLevels& levels, ChannelMode mode, const Rect& plot) const {
    const StereoBytes& waveforms = levels.TimedLevelPtr->waveform;
    const bool differential = Settings().GetWaveProcessing() == WaveProcessing::Differential;
    const int half = plot.Height() / 2;
    WaveRows rows;
    // Starting from the first sample itself makes its change 0, so a differential wave does not
    // open with a jump.
    int previous = ChannelByte(waveforms, mode, 0);
    for (int i = 0; i < kSampleCount; ++i) {
        const int sample = ChannelByte(waveforms, mode, i);
        const int change = sample - std::exchange(previous, sample);
        const int shown = differential ? std::clamp(kFullScaleLevel + change, 0, 255) : sample;
        // A table value of 0 lands on the top row and kFullScaleLevel half the height below it.
        // Multiplying before dividing keeps the integer result precise.
        rows[i] = plot.top + ampTable_[shown] * half / kFullScaleLevel;
    }
    return rows;
}

Extended TMeterWaveScope::SweepStep(const Rect& plot) const {
    // The setting counts tenths of a second, at least 1: at 60 frames per second, 20 spreads 120
    // frames of samples over the width. The step stops at 1 when there are fewer samples than
    // pixels.
    const Extended seconds = std::max<int>(Settings().GetSweepTime(), 1) / 10.0L;
    const Extended samplesPerSweep = seconds * TFrameRateInfo::GetFrameRate() * kSampleCount;
    return samplesPerSweep > plot.Width() ? plot.Width() / samplesPerSweep : 1;
}

}  // namespace sorvex
