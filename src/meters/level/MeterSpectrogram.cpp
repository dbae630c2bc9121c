/*
 * Paints each new spectrum as a column of colored pixels and scrolls the earlier ones along. The
 * work for a pixel is prepared beforehand: ApplyProperty builds a table from spectrum byte to
 * pixel, and MapBins notes for each row which bin it shows. DrawChannel then needs little more
 * than lookups, but it depends on the rows matching the plot's height.
 */
#include "meters/level/MeterSpectrogram.h"

#include "meters/common/ChannelData.h"
#include "meters/common/IntensityColors.h"
#include "meters/common/ScopeMenus.h"
#include "meters/level/SpectrogramScale.h"

namespace sorvex {

void TMeterSpectrogram::ApplyProperty() {
    FrequencyRangeMeter::ApplyProperty();
    const Property& settings = Settings();
    const auto pixels = IntensityColors(settings, settings, GetBackgroundColor()).PixelTable();
    // Two lookups become one: the byte gives an emphasized intensity, and that intensity gives the
    // pixel.
    std::ranges::transform(MakeSpectrumEmphasisTable(settings.GetEmphasis(), settings.GetSharpness()),
                           pixelOfByte_.begin(), [&](std::uint8_t intensity) { return pixels[intensity]; });
}

void TMeterSpectrogram::LayOutChannel(const Channel& channel, SpectrogramRenderData& data) {
    channel.canvas.FillRect(channel.rect, GetBackgroundColor());
    data.plot = channel.rect;
    if (IsOn(Option::ShowScale)) {
        const BitmapFont& font = BitmapFont::Of(Settings().GetInplantFontType());
        const PlotScale scale = CalcSpectrogramScale(channel.rect, GetAxis(), Settings().GetScrollDirection(), font);
        scale.Paint(channel.canvas, font, GetColor(ColorSlot::Scale));
        // The scale takes its space from the channel, so the plot shrinks to what is left; MapBins
        // must come after this because it reads the plot's height.
        data.plot = scale.plot;
    }
    MapBins(data);
}

void TMeterSpectrogram::MapBins(SpectrogramRenderData& data) {
    const bool interpolates = IsOn(Option::LinearInterpolation);
    data.rows.clear();
    // Rows count from 1 to the height, so the top row gets the frequency at the very end of the
    // axis.
    for (int row = 1; row <= data.plot.Height(); ++row) {
        const Extended place = FrequencyToFractionalBin(GetAxis().FrequencyAt(row, data.plot.Height()));
        const int bin = SafeTrunc(place);
        // A place of 12.25 gives bin 12 and 0.25 of the way to bin 13; without interpolation the
        // fraction is dropped.
        data.rows.push_back({bin, interpolates ? static_cast<double>(place - bin) : 0});
    }
}

void TMeterSpectrogram::DrawChannel(const Channel& channel, SpectrogramRenderData& data, const TLevels& levels) {
    if (!data.stepper.StepIsDue(levels)) return;
    const Rect column = ScrollPlot(channel.canvas, data.plot, Settings().GetScrollDirection());
    const ChannelMode mode = ModeOfCurve(Settings().GetSupportedChannels(), GetChannelMode(), channel.index);
    const StereoBytes& spectra = levels.TimedLevelPtr->frequency;

    const PixelView pixels = channel.canvas.Pixels();
    int y = column.bottom;
    for (const auto [bin, towardNext] : data.rows) {
        int value = ChannelByte(spectra, mode, bin);
        // Bytes of 100 and 140 at 0.25 give 110. The next bin is read only when the fraction is
        // above 0, so a row exactly on the last bin does not reach past it.
        if (towardNext > 0) value += SafeTrunc((ChannelByte(spectra, mode, bin + 1) - value) * towardNext);
        // The bottom edge lies just outside the column, so y is lowered before each write and the
        // first row lands on the lowest pixel.
        pixels[{column.left, --y}] = pixelOfByte_[value];
    }
}

void TMeterSpectrogram::AddMenuItems(Menu& menu) {
    Property& settings = Settings();
    AddIntensityPatternMenu(menu, settings);
    AddRangeLimitItem(menu, settings);
    AddAxisTypeMenu(menu, settings);
    AddScrollDirectionMenu(menu, settings);
    AddSharpnessMenu(menu, settings);
    AddEmphasisMenu(menu, settings);
    AddLabelFontMenu(menu, settings);
    AddOptionItems(menu, settings,
                   {Option::LinearInterpolation, Option::ChangeBG2PBG, Option::ShowScale, Option::ShowFrame});
    AddChannelMenu(menu, settings);
}

}  // namespace sorvex
