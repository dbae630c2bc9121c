/*
 * Draws a VU scale that tilts with the balance, and if wanted a circle pushed about by changes of
 * level and balance. DrawChannel first moves the circle and the tilt on by one frame, then
 * publishes the angle, and last paints from back to front. What must last from one frame to the
 * next is kept in the channel's render data.
 */
#include "meters/other/scales/MeterVUTiltScale.h"

#include "foundation/SorvexInformation.h"
#include "platform/NumberText.h"

namespace sorvex {
namespace {

constexpr SpeedRestriction kTiltRestriction{1.7L, 40};

}  // namespace

TMeterVUTileScale::~TMeterVUTileScale() {
    // Otherwise the last angle would stay published after the meter is gone.
    TSorvexInformation::DeleteSharedValue(sineName_);
    TSorvexInformation::DeleteSharedValue(cosineName_);
}

void TMeterVUTileScale::LayOutChannel(const Channel& channel, TVUTiltScaleRenderData& data) {
    data.scale.emplace(Settings(), channel.rect, data.value.Floor());
    // Size 0 means no circle, so an earlier one must go; a circle built anew starts with an empty
    // trail.
    data.circle.reset();
    if (LowSevenBits(Settings().GetAccelerationCircleSize()) > 0) data.circle.emplace(Settings(), channel.rect);
}

void TMeterVUTileScale::DrawChannel(const Channel& channel, TVUTiltScaleRenderData& data, const TLevels& levels) {
    const Extended level = data.value.Unprocessed(levels);
    const Extended balance = ReadBalance(levels, Settings());
    // In the first frame there is no previous level, so the change is measured from silence.
    if (data.circle)
        data.circle->Advance(level - data.previousLevel.value_or(data.value.Silence()), balance - data.previousBalance);
    // These are kept up to date even without a circle, so that one switched on later is not pushed
    // by an old difference.
    data.previousLevel = level;
    data.previousBalance = balance;

    const TiltAngle tilt = FollowBalance(data, balance);
    Publish(sineName_, tilt.sine);
    Publish(cosineName_, tilt.cosine);

    Bitmap& canvas = channel.canvas;
    const Color background = GetBackgroundColor();
    canvas.FillRect(canvas.Bounds(), background);
    // The disc is filled with the background and would hide the centre mark and the scale if it
    // were painted after them. The outline comes last, to stay visible over the scale.
    if (data.circle) data.circle->PaintBody(canvas, background);
    if (Settings().GetShowCenterMark()) PaintCenterMark(channel);
    data.scale->Paint(canvas, data.value.Follow(levels), tilt, background);
    if (data.circle) data.circle->PaintOutline(canvas);
}

void TMeterVUTileScale::AddMovementMenuItems(Menu& menu) {
    using P = Property;
    P& settings = Settings();
    AddChoiceMenu(menu, NameText::TiltLineType, Stored(settings, &P::GetTiltLineType, &P::SetTiltLineType),
                  {ValueText::TiltBothEnds, ValueText::TiltCenter});
    AddVUScaleModeMenu(menu, settings);
    AddRestrictionSpeedMenu(menu, settings);
    AddStepMenu(menu, NameText::RestrictTiltSpeed,
                Stored(settings, &P::GetTiltRestrictionSpeed, &P::SetTiltRestrictionSpeed), 0, kStrongestRestriction);
    AddToggleItem(menu, NameText::DashedBelow0dB, Stored(settings, &P::GetDotAtLessthan0dB, &P::SetDotAtLessthan0dB));
    AddToggleItem(menu, NameText::CenterMark, Stored(settings, &P::GetShowCenterMark, &P::SetShowCenterMark));
    AddToggleItem(menu, NameText::AccelerationConnectLine,
                  Stored(settings, &P::GetShowAcCircleConnectLine, &P::SetShowAcCircleConnectLine));
    AddChoiceMenu(
        menu, NameText::CurrentValueLineType,
        Stored(settings, &P::GetCurrentValueLineType, &P::SetCurrentValueLineType),
        {ValueText::ValueLineType1, ValueText::ValueLineType2, ValueText::ValueLineType3, ValueText::ValueLineType4});
}

TiltAngle TMeterVUTileScale::FollowBalance(TVUTiltScaleRenderData& data, Extended balance) const {
    const std::uint8_t restriction = LowSevenBits(Settings().GetTiltRestrictionSpeed());
    const Extended target = IsOn(Option::ReverseTilt) ? -balance : balance;
    // Only the restricted tilt depends on the previous one; at 0 the tilt jumps straight to the
    // balance.
    data.shownTiltDB =
        restriction == 0 ? target : SnapToZero(kTiltRestriction.Step(data.shownTiltDB, target, restriction));
    // A shown tilt of 2 dB at 3 degrees per dB leans the scale by 6 degrees.
    return TiltAngle::FromDegrees(data.shownTiltDB * Settings().GetDegreesPerDB());
}

void TMeterVUTileScale::PaintCenterMark(const Channel& channel) const {
    // The bars cross at the centre of the channel, 7 pixels wide and 5 high.
    for (const Rect& bar : {Rect{-3, 0, 4, 1}, Rect{0, -2, 1, 3}})
        channel.canvas.FillRect(bar.Moved(channel.rect.Center()), GetColor(ColorSlot::Grid));
}

void TMeterVUTileScale::Publish(const std::wstring& name, Extended value) {
    // The buffer is shared by both values, so without this the cosine would be appended to the
    // sine.
    numberText_.clear();
    AppendGeneralNumber(numberText_, value);
    TSorvexInformation::SetSharedValue(name, numberText_);
}

}  // namespace sorvex
