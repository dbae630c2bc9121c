/*
 * Draws the stereo balance of a spectrum through one of two views, a half-disc or rows. Layout
 * builds the colour table and the view for the channel's rectangle, and drawing then fades the
 * plot, paints the grid and puts the new marks on top. That order keeps the fade off the current
 * frame. Bins are assigned at layout, so a change in bin width has to bring about a new one.
 */
#include "meters/other/balance/MeterSpectrumBalance.h"

#include <algorithm>

#include "engine/drawing/Fills.h"
#include "meters/common/ScopeMenus.h"
#include "meters/other/balance/BalanceDisc.h"
#include "meters/other/balance/BalanceRows.h"

namespace sorvex {
namespace {

void AddExpressionRangeMenu(Menu& menu, TSpectrumBalanceMeterProperty& settings) {
    Menu& ranges = menu.AddSubMenu(TSTR::Name(NameText::ExpressionRange));
    const MenuValue<int> range =
        Stored(settings, &IPropExpressionRange::GetExpressionRange, &IPropExpressionRange::SetExpressionRange);
    for (int percent = 50; percent <= 100; percent += 10)
        AddRadioMenuItem(ranges, Format(L"{}%", percent), range, percent);
}

}  // namespace

void TMeterSpectrumBalance::MapBins(TSpectrumBalanceRenderData& data) {
    if (data.binWidth != SpectrumBinWidth()) InvalidateLayout();
}

void TMeterSpectrumBalance::LayOutChannel(const Channel& channel, TSpectrumBalanceRenderData& data) {
    const Property& settings = Settings();
    const auto intensities = IntensityColors(settings, settings, GetBackgroundColor()).PixelTable();
    // Two tables in one: a spectrum byte goes through the gain table first, and the result picks
    // the colour. If emphasis turns 100 into 140, byte 100 gets the colour of intensity 140.
    std::ranges::transform(MakeSpectrumGainTable(settings.GetEmphasis()), data.colors.begin(),
                           [&](std::uint8_t intensity) { return intensities[intensity]; });
    data.binWidth = SpectrumBinWidth();

    EraseBitmap(channel.index);
    if (IsClassic()) {
        data.view = std::make_unique<BalanceRows>(settings.GetDisplayType(), GetAxis(), channel.rect);
        return;
    }
    auto disc = std::make_unique<BalanceDisc>(settings, GetAxis(), channel.rect);
    channel.canvas.SetBrushClear();
    channel.canvas.SetTextColor(GetColor(ColorSlot::Scale));
    // DrawChannel does not repaint the labels, so a change to them shows up only after another
    // layout.
    if (IsOn(Option::ShowScale)) disc->PaintLabels(channel.canvas);
    data.view = std::move(disc);
}

void TMeterSpectrumBalance::DrawChannel(const Channel& channel, TSpectrumBalanceRenderData& data,
                                        const TLevels& levels) {
    Bitmap& canvas = channel.canvas;
    const Rect plot = data.view->Plot();
    // The disc draws whole circles, and spokes that can pass the horizontal; this cuts them off.
    canvas.IntersectClip(plot);
    FadeOut(canvas, plot);
    if (IsOn(Option::ShowGrid)) {
        canvas.SetPen({GetColor(ColorSlot::Grid)});
        canvas.SetBrushColor(GetBackgroundColor());
        data.view->PaintGrid(canvas);
    }
    data.view->PaintMarks(canvas, {levels.TimedLevelPtr->frequency, data.colors});
}

void TMeterSpectrumBalance::AddMenuItems(Menu& menu) {
    using P = Property;
    P& settings = Settings();
    AddChoiceMenu(menu, NameText::MeterType, Stored(settings, &P::GetMeterType, &P::SetMeterType),
                  {ValueText::MeterTypeStandard, ValueText::MeterTypeClassic});
    AddIntensityPatternMenu(menu, settings);
    AddRangeLimitItem(menu, settings);
    // Only the half-disc reads the expression range, the label font and the scale option, so the
    // classic menu leaves them out.
    if (IsClassic()) {
        AddChoiceMenu(menu, NameText::DisplayType, Stored(settings, &P::GetDisplayType, &P::SetDisplayType),
                      {ValueText::Dots, ValueText::Lines, ValueText::Bars});
        AddAxisTypeMenu(menu, settings);
        AddEmphasisMenu(menu, settings);
        AddOptionItems(menu, settings, {Option::ChangeBG2PBG, Option::ShowGrid, Option::ShowFrame});
    } else {
        AddAxisTypeMenu(menu, settings);
        AddExpressionRangeMenu(menu, settings);
        AddEmphasisMenu(menu, settings);
        AddLabelFontMenu(menu, settings);
        AddOptionItems(menu, settings, {Option::ChangeBG2PBG, Option::ShowScale, Option::ShowGrid, Option::ShowFrame});
    }
}

void TMeterSpectrumBalance::FadeOut(Bitmap& canvas, const Rect& plot) const {
    const int time = LowSevenBits(Settings().GetFadeoutTime());
    if (time == 0) return canvas.FillRect(plot, GetBackgroundColor());
    // A time of 1 gives 127 and one of 4 gives 51. LowSevenBits holds the time to 127 at most, so
    // the quotient never falls below 1.
    FadeBitmapRects(canvas, GetBackgroundColor(), static_cast<std::uint8_t>(255 / (time + 1)), {&plot, 1});
}

}  // namespace sorvex
