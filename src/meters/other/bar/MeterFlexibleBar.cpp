/*
 * Draws a flexible bar from the parts that LayOutChannel prepares: the gauge reads the level, the
 * layout turns it into lit units, the pictures supply the pixels and the caption goes on top. The
 * hold carries the highest reading and its mark from one frame to the next. It is followed even
 * when no mark is shown, because the caption can print the held level.
 */
#include "meters/other/bar/MeterFlexibleBar.h"

#include <algorithm>

#include "meters/common/MeterMenus.h"

namespace sorvex {

void BarHold::Follow(const BarReading& reading, int litUnits, int fallUnits, std::uint8_t holdTime) {
    timer_.Tick();
    const bool expired = timer_.RemainingMs() <= 0;
    if (expired) ForgetReading();
    // The held reading is never below the current one, even in the frame in which the old one is
    // dropped.
    reading_ = {std::max(reading_.db, reading.db), std::max(reading_.fraction, reading.fraction)};

    // Only a rise above the mark restarts the timer. If a filled bar stays at 10 units, the mark
    // drops to 8 when the time is up, and the next frame lifts it to 10 and starts the time anew.
    if (litUnits > units_) {
        units_ = litUnits;
        timer_.Start(holdTime);
    } else if (expired) {
        units_ = std::max(units_ - fallUnits, 0);
    }
}

void TMeterFlexibleBar::MediaChanged() {
    // The mark is left alone and sinks by itself once its time is up.
    for (int i = 0; i < GetPositionCount(); ++i) GetRenderData(i).hold.ForgetReading();
}

void TMeterFlexibleBar::LayOutChannel(const Channel& channel, TFlexibleBarRenderData& data) {
    const Property& settings = Settings();
    data.gauge = BarGauge(settings, channel.index);
    data.layout = BarLayout(settings, channel.index, channel.rect.Extent());
    data.caption = BarCaption(settings, channel.index);
    // Must follow the layout, from which the pictures take their size, blocks and gaps.
    data.pictures.Paint(settings, channel.index, data.layout, GetBackgroundColor());
}

void TMeterFlexibleBar::DrawChannel(const Channel& channel, TFlexibleBarRenderData& data, const TLevels& levels) {
    const BarLayout& layout = data.layout;
    const BarReading reading = data.gauge.Read(levels);
    const int lit = layout.LitUnits(reading.fraction);
    const std::uint8_t holdTime = LowSevenBits(Settings().GetPeakHoldTime());
    data.hold.Follow(reading, lit, layout.MarkUnits(), holdTime);

    const auto show = [&](const Bitmap& picture, const Rect& part) {
        channel.canvas.Copy(channel.rect.TopLeft() + part.TopLeft(), picture, part);
    };
    // Covers the whole bar and thereby wipes out the previous frame.
    show(data.pictures.unlit, data.pictures.unlit.Bounds());
    show(data.pictures.lit, layout.UnitsRect(0, lit));
    // The mark comes from the lit picture and so has the colours of its place. At 0 units it lies
    // before the start of the bar, where BarLayout cuts it away.
    if (holdTime > 0)
        show(data.pictures.lit, layout.UnitsRect(data.hold.Units() - layout.MarkUnits(), data.hold.Units()));
    data.caption.Paint(channel.canvas, channel.rect, reading, data.hold.Reading(), data.gauge.FloorDB());
}

void TMeterFlexibleBar::AddMenuItems(Menu& menu) {
    using P = Property;
    P& settings = Settings();
    // The texts of this menu and the next follow the order of the enumerators in BarDrawStyle and
    // BarDirection, so a change there needs one here.
    AddChoiceMenu(menu, NameText::DrawStyle, Stored(settings, &P::GetDrawStyle, &P::SetDrawStyle),
                  {ValueText::DrawFilled, ValueText::DrawBlocksByCount, ValueText::DrawBlocksBySize});
    AddChoiceMenu(menu, NameText::DrawDirection, Stored(settings, &P::GetDrawDirection, &P::SetDrawDirection),
                  {ValueText::DrawLeftToRight, ValueText::DrawRightToLeft, ValueText::DrawBottomToTop,
                   ValueText::DrawTopToBottom});
    AddChoiceMenu(menu, NameText::TextAlignmentHorz, Stored(settings, &P::GetAlignment, &P::SetAlignment),
                  {ValueText::TextCenter, ValueText::TextLeft, ValueText::TextRight});
    AddChoiceMenu(menu, NameText::TextAlignmentVert, Stored(settings, &P::GetAlignmentVert, &P::SetAlignmentVert),
                  {ValueText::TextMiddle, ValueText::TextTop, ValueText::TextBottom});
    AddChannelMenu(menu, settings);
    AddOptionItems(menu, settings,
                   {Option::ChangeBG2PBG, Option::ShowFrame, Option::ReverseDrawDir, Option::ReverseGradDir,
                    Option::OppositeDirHorz, Option::OppositeDirVert, Option::StringRotation90Degree});
}

}  // namespace sorvex
