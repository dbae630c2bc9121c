/*
 * Draws the current picture at the angle that the settings call for, and offers the menus for
 * slides and rotation. On each draw source_ brings the bitmap up to date and rotation_ measures
 * the turn; the canvas is painted only if one of them has changed. partnerFound_ is found out
 * beforehand, when settings or meters change, so that drawing needn't search the meters.
 */
#include "meters/other/picture/MeterPicture.h"

#include <algorithm>
#include <cmath>

#include "meters/common/MeterMenus.h"

namespace sorvex {
namespace {

bool IsTiltScale(const TCustomMeter* meter) {
    return meter->GetProperty().GetKindName() == L"VUTiltScale";
}

}  // namespace

// rotation_ keeps values derived from the settings, so it has to be refreshed here before the next
// draw measures a turn.
void TMeterPicture::ApplyProperty() {
    FindTiltPartner();
    rotation_.ApplyProperty();
    source_.Choose(SlideStep::Same);
}

void TMeterPicture::DrawChannel(const Channel& channel, PictureRenderData& data, const TLevels& levels) {
    // Called in a statement of its own, since the source has to be updated even when the turn
    // alone would already cause a repaint.
    const bool changed = source_.Update(GetStyle(channel.rect.Extent()), levels.IsPlaying());
    // The last tilt stays published when its meter has gone.
    const bool orphaned = Settings().GetResolveType() == ResolveType::VUTilt && !partnerFound_;
    const Turn turn = orphaned ? Turn() : rotation_.Measure(levels);
    // The exchange stands on the left so that the new turn is stored whether or not the picture
    // changed. Before the first draw drawnTurn is empty, which differs from any turn, so that draw
    // always paints.
    if (std::exchange(data.drawnTurn, turn) != turn || changed)
        DrawTurned(channel.canvas, channel.rect, source_.GetBitmap(), turn, GetBackgroundColor());
}

void TMeterPicture::AddMenuItems(Menu& menu) {
    AddChoiceMenu(
        menu, NameText::DisplayType, Stored(Settings(), &Property::GetPictureDrawType, &Property::SetPictureDrawType),
        {ValueText::PictureCentered, ValueText::PictureStretched, ValueText::PictureFitted,
         ValueText::PictureCoverCentered, ValueText::PictureCoverLeftTop, ValueText::PictureCoverRightBottom});
    if (source_.HasSeveralSlides()) AddSlideItems(menu);
    AddOptionItems(menu, Settings(), {Option::ChangeBG2PBG, Option::ShowFrame, Option::PrecedenceShow});
    AddRotationMenus(menu);
}

// Looks for a live tilt scale whose sub key is the one in the settings. If that scale is removed,
// the picture goes back to upright.
void TMeterPicture::FindTiltPartner() {
    partnerFound_ = std::ranges::any_of(GetLiveMeters(), [this](const TCustomMeter* meter) {
        return IsTiltScale(meter) && meter->GetSubKey() == Settings().GetCorrespondVUTiltScale();
    });
}

PictureStyle TMeterPicture::GetStyle(Size area) const {
    auto style = PictureStyle::Of(Settings(), area, GetBackgroundColor());
    style.rotationFit = Settings().GetResolveType() != ResolveType::None;
    // At a fixed angle, what overflows the area fills the corners that the turn uncovers.
    if (Settings().GetResolveType() == ResolveType::Manual)
        style.margin = SafeCeil((std::hypot(area.width, area.height) - std::min(area.width, area.height)) / 2) + 1;
    return style;
}

void TMeterPicture::AddSlideItems(Menu& menu) {
    AddChoiceMenu(menu, NameText::SlideOrder, Stored(Settings(), &Property::GetSlideOrder, &Property::SetSlideOrder),
                  {ValueText::OrderFixed, ValueText::OrderRandom});
    menu.AddSeparator();
    menu.Add(TSTR::Value(ValueText::Previous), [this] { source_.LoadSlide(SlideStep::Previous); });
    menu.Add(TSTR::Value(ValueText::Next), [this] { source_.LoadSlide(SlideStep::Next); });
    menu.AddSeparator();
}

void TMeterPicture::AddRotationMenus(Menu& menu) {
    using P = Property;
    const auto type = Stored(Settings(), &P::GetResolveType, &P::SetResolveType);
    Menu& types = menu.AddSubMenu(TSTR::Caption(CaptionText::PictureRotation));
    // Counts through ResolveType in step with the captions, so their order must be that of the
    // enumerators from None to RemainingTime. Information lies beyond them and is added
    // separately.
    std::uint8_t value = 0;
    for (const ValueText caption : {ValueText::None, ValueText::RotateManually, ValueText::RotateByTilt,
                                    ValueText::RotateByPeak, ValueText::RotateByVU, ValueText::RotateByFrequency,
                                    ValueText::RotateByElapsedTime, ValueText::RotateByRemainingTime})
        AddRadioMenuItem(types, TSTR::Value(caption), type, ResolveType{value++});
    if (DebugMode) AddRadioMenuItem(types, L"情報", type, ResolveType::Information);

    const auto partner = Stored(Settings(), &P::GetCorrespondVUTiltScale, &P::SetCorrespondVUTiltScale);
    Menu& partners = menu.AddSubMenu(TSTR::Name(NameText::VUTiltLink), type.current == ResolveType::VUTilt);
    // What gets stored is the scale's sub key, the same that FindTiltPartner compares; the name is
    // only the caption.
    for (const TCustomMeter* meter : GetLiveMeters()) {
        if (IsTiltScale(meter))
            AddRadioMenuItem(partners, EscapeMnemonics(meter->GetProperty().GetName()), partner, meter->GetSubKey());
    }
}

}  // namespace sorvex
