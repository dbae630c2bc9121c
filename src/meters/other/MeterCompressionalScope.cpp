/*
 * Draws a waveform as vertical stripes of colour. ApplyProperty prepares the emphasis table,
 * LayOutChannel maps columns to samples and shades to pixels, and DrawChannel then needs only
 * lookups for each column. ShadeOf joins the two ends: its result must be an index into the
 * palette that LayOutChannel filled for the same density mode.
 */
#include "meters/other/MeterCompressionalScope.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "meters/common/ChannelData.h"
#include "meters/common/ScopeMenus.h"

namespace sorvex {
namespace {

// Silence in the unsigned 8-bit samples.
constexpr int kZeroLine = 128;
constexpr int kSignedShades = 256;
constexpr int kAbsoluteShades = kFullScaleLevel + 1;

// Two bytes can differ by up to 255 either way, so large steps are clipped: 40 becomes 168, and
// -200 becomes 0 instead of -72.
int DifferenceAsSample(int difference) {
    return std::clamp(kZeroLine + difference, 0, 255);
}

}  // namespace

// The table depends on the settings alone, unlike the palette, which also needs the background.
void TMeterCompressionalScope::ApplyProperty() {
    emphasis_ = MakeWaveGainTable(Settings().GetEmphasis());
}

void TMeterCompressionalScope::LayOutChannel(const Channel& channel, TCompressionalScopeRenderData& data) {
    const int width = channel.rect.Width();
    data.sampleOfColumn.resize(width);
    // Spreads the samples over the whole width: the first column takes sample 0 and the last one
    // takes kSampleCount - 1.
    for (int x = 0; x < width; ++x) data.sampleOfColumn[x] = ScaleInt(x, 0, width - 1, 0, kSampleCount - 1);

    // Made here, since the preset's background can change without the settings.
    const IntensityColors intensities(Settings(), Settings(), GetBackgroundColor());
    for (int shade = 0; shade < (IsAbsolute() ? kAbsoluteShades : kSignedShades); ++shade)
        palette_[shade] = ToPixel(IsAbsolute() ? intensities.At(kAbsoluteShades, shade) : SignedColor(shade));
}

void TMeterCompressionalScope::DrawChannel(const Channel& channel, TCompressionalScopeRenderData& data,
                                           const TLevels& levels) {
    const Rect& rect = channel.rect;
    // Leaves before the waveform is touched. Black is used in Absolute, and the background colour
    // in Standard.
    if (levels.IsStopped()) return channel.canvas.FillRect(rect, IsAbsolute() ? kBlack : GetBackgroundColor());

    const StereoBytes& waveform = levels.TimedLevelPtr->waveform;
    const ChannelMode mode = ModeOfCurve(Settings().GetUsedChannel(), channel.index);
    const PixelView pixels = channel.canvas.Pixels();
    const auto topRow = pixels.Row(rect.top, rect);
    // Starting at the channel's first sample, and not at 0, spares the first column of a
    // differential a false jump.
    int previous = waveform[channel.index][0];
    for (std::size_t x = 0; x < topRow.size(); ++x)
        topRow[x] = palette_[ShadeOf(ChannelByte(waveform, mode, data.sampleOfColumn[x]), previous)];
    // All rows are alike, so only the top one is computed and the rest are copies of it.
    for (int y = rect.top + 1; y < rect.bottom; ++y) std::ranges::copy(topRow, pixels.Row(y, rect).begin());
}

void TMeterCompressionalScope::AddMenuItems(Menu& menu) {
    Property& settings = Settings();
    AddIntensityPatternMenu(menu, settings);
    AddWaveProcessingMenu(menu, settings);
    AddChoiceMenu(menu, NameText::OperatingMode,
                  Stored(settings, &Property::GetProcessingMode, &Property::SetProcessingMode),
                  {ValueText::ModeStandard, ValueText::ModeAbsolute});
    AddEmphasisMenu(menu, settings);
    AddOptionItems(menu, settings, {Option::ChangeBG2PBG, Option::ShowFrame});
    AddChannelMenu(menu, settings);
}

// Shade 0 is the lowest sample and 255 the highest. The gradients therefore begin with the
// specified colour or white and end in the background.
Color TMeterCompressionalScope::SignedColor(int shade) const {
    const Property& settings = Settings();
    const Color specified = settings.GetEffectiveSpecifiedColor();
    switch (settings.GetColorPattern()) {
        case IntensityPattern::Arbitrary:
            // Dividing by slightly more than 16 gives steps 0 to 15: 255 / 16.01 is 15.9, cut to
            // 15. The subtraction reverses the order, so shade 0 takes the last colour.
            return settings.GetEffectiveArbitraryColor(kArbitraryColorCount - 1 - SafeTrunc(shade / 16.01L));
        case IntensityPattern::SpecifiedToBackground:
            return GetGradientColor(specified, GetBackgroundColor(), kSignedShades, shade);
        case IntensityPattern::WhiteToSpecifiedToBackground:
            return GetGradientColor3(kWhite, specified, GetBackgroundColor(), kSignedShades, shade);
        default: return GetHueRampColor(kSignedShades, shade);
    }
}

// The two modes differ in order. Absolute takes the difference of raw samples and then applies the
// emphasis; Standard applies the emphasis first, so `previous` holds an emphasised value there.
// The sign differs as well: going from 120 to 130 with no emphasis, Absolute gets 138 and returns
// 10, while Standard returns 118.
int TMeterCompressionalScope::ShadeOf(int sample, int& previous) const {
    const bool differential = Settings().GetWaveProcessing() == WaveProcessing::Differential;
    if (IsAbsolute()) {
        const int value = differential ? DifferenceAsSample(sample - std::exchange(previous, sample)) : sample;
        return std::abs(emphasis_[value] - kZeroLine);
    }
    const int value = emphasis_[sample];
    return differential ? DifferenceAsSample(std::exchange(previous, value) - value) : value;
}

}  // namespace sorvex
