/*
 * Runs a page of freely chosen meters in play or design mode, told apart by whether design_ is
 * set. CreateMeters turns the settings' list into meters with stored rectangles, Arrange lays them
 * out, and StoreLayout writes order and rectangles back. Design mode edits the same meters:
 * accepting turns their current bounds into the stored rectangles and the drawing size into the
 * design size, while cancelling restores the order and asks for a new arrangement.
 */
#include "engine/presets/UserPreset.h"

#include <algorithm>
#include <set>

#include "engine/meter/SettingMenus.h"
#include "engine/presets/MeterLayout.h"
#include "foundation/SorvexInformation.h"
#include "foundation/settings/MeterEntry.h"
#include "foundation/settings/PropertyCache.h"

namespace sorvex {
namespace {

std::wstring EntryOf(const TCustomMeter& meter) {
    MeterEntry entry{meter.GetSubKey(), meter.GetKind().typeName};
    for (int i = 0; i < meter.GetPositionCount(); ++i) {
        const Rect& stored = meter.GetDisplayPosition(i).GetDesignRect();
        if (!stored.IsEmpty()) entry.rects.push_back(MeterRectToStr(stored));
    }
    return FormatMeterEntry(entry);
}

// Meters and entries need not match one for one: an entry may have made no meter, or the list may have been
// reloaded since. So each meter claims an entry of its set and kind, the claimed places are filled in drawing
// order, and the other entries stay as they are.
Strings WithMeters(Strings entries, const MeterList& meters) {
    std::set<std::size_t> claimed;
    Strings written;
    for (const auto& meter : meters) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const MeterEntry entry = ParseMeterEntry(entries[i]);
            // The insertion comes last in the condition, so that only a matching entry is claimed.
            // It fails for one already taken, which gives two meters of the same set and kind an
            // entry each.
            if (entry.setId == meter->GetSubKey() && EqualsIgnoreCase(entry.typeName, meter->GetKind().typeName) &&
                claimed.insert(i).second) {
                written.push_back(EntryOf(*meter));
                break;
            }
        }
    }
    // The set yields its places in ascending order, while the new texts are in drawing order. With
    // entries A, X, B and meters now drawn as B, A, the places 0 and 2 are claimed and the result
    // is B, X, A. Both sequences have the same length, as each claim adds one text.
    auto next = written.begin();
    for (const std::size_t place : claimed) entries[place] = *next++;
    return entries;
}

}  // namespace

TUserPreset::TUserPreset(int number)
    : TCustomPreset(Format(L"{}{}", TSTR::Caption(CaptionText::User), number),
                    AcquireProperty<TUserPresetProperty>(Format(L"user{}", number))) {}

Handling TUserPreset::HandleMessage(WindowMessage& message) {
    if (message.id == WM_RBUTTONUP && (design_ || message.IsControlDown())) {
        // In play mode no meter is looked up, so the menu opens without one.
        TCustomMeter* meter = design_ ? MeterAtPoint(message.MousePoint()) : nullptr;
        ShowMenu(BuildPresetMenu(meter), message.MousePoint(), meter);
        return Handling::Taken;
    }
    // While designing, the remaining messages go to design mode instead of the base class, not to
    // both.
    return design_ ? design_->HandleMessage(message) : TCustomPreset::HandleMessage(message);
}

Menu TUserPreset::BuildPresetMenu(TCustomMeter* contextMeter) {
    Menu menu;
    if (design_) {
        // Accepting records the drawing size as the design size, so it is offered only while there
        // is a view.
        menu.Add(TSTR::Caption(CaptionText::AcceptDesign), [this] { AcceptDesignMode(); }).enabled = !IsViewEmpty();
        menu.Add(TSTR::Caption(CaptionText::CancelDesign), [this] { CancelDesignMode(); });
        menu.AddSeparator();
        design_->AddMenuItems(menu, contextMeter);
    } else {
        AddPlayMenuItems(menu);
    }
    AddBaseMenuItems(menu);
    return menu;
}

void TUserPreset::AddPlayMenuItems(Menu& menu) {
    using P = TUserPresetProperty;
    menu.Add(TSTR::Caption(CaptionText::DesignMode), [this] { EnterDesignMode(); });
    menu.AddSeparator();
    AddChoiceMenu(menu, NameText::MeterPlacement, Stored(Settings(), &P::GetAlignment, &P::SetAlignment),
                  {ValueText::PlacementFree, ValueText::PlacementAutomatic, ValueText::PlacementAutomaticRows,
                   ValueText::PlacementAutomaticColumns});
    // Enabled for free placement only, because Arrange does not consult this setting for the
    // stacked alignments.
    AddChoiceMenu(menu, NameText::RearrangementType,
                  Stored(Settings(), &P::GetMeterRearrangementType, &P::SetMeterRearrangementType),
                  {ValueText::None, ValueText::RearrangeCenter, ValueText::RearrangePosition,
                   ValueText::RearrangePositionAndSize, ValueText::RearrangeStretch},
                  Settings().GetAlignment() == UserAlignment::Free);
}

void TUserPreset::EnterDesignMode() {
    if (design_) return;
    const auto repaint = [this] { Request(Update::FullRepaint); };
    design_ = std::make_unique<DesignMode>(DesignPage{Meters(), Settings(), locks_, GetDrawingSize(), repaint});
    repaint();
}

void TUserPreset::AcceptDesignMode() {
    // Emptied first, so that GetMode already answers Play during the steps below.
    if (!std::exchange(design_, nullptr)) return;
    // Rectangles and design size are both set before StoreLayout, which saves them together.
    for (const PositionRef position : AllPositions(GetMeters())) position->SetDesignRect(position.Bounds());
    Settings().SetPlayViewSizeAtDesign(GetDrawingSize());
    StoreLayout();
    PublishDesignSize();
    // In a free layout the meters already lie at the rectangles just stored, so painting is
    // enough. Any other alignment has to stack them again.
    Request(Settings().GetAlignment() == UserAlignment::Free ? Update::FullRepaint : Update::ArrangeNeeded);
}

void TUserPreset::CancelDesignMode() {
    if (!design_) return;
    // The order is restored while design_ is already null, and the design object is gone before
    // the arrangement is requested.
    std::exchange(design_, nullptr)->RestoreMeterOrder();
    Request(Update::ArrangeNeeded);
}

void TUserPreset::PaintUnderlay(Bitmap& canvas) {
    if (design_) design_->PaintSnapGrid(canvas);
}

void TUserPreset::PaintOverlay(Bitmap& canvas) {
    if (design_) design_->PaintOverlay(canvas);
}

void TUserPreset::CreateMeters() {
    for (const std::wstring& text : Settings().GetMeters()) {
        const MeterEntry entry = ParseMeterEntry(text);
        TCustomMeter* meter = AddMeter(entry.typeName, entry.setId);
        // An entry may yield no meter, and may hold fewer rectangles than the meter has positions.
        // Positions left over get no stored rectangle and fall to PlaceNewMeters.
        for (int i = 0; meter && i < meter->GetPositionCount() && i < std::ssize(entry.rects); ++i) {
            meter->GetDisplayPosition(i).SetDesignRect(StrToMeterRect(entry.rects[i]));
        }
    }
}

void TUserPreset::Arrange() {
    // Design mode just learns the new area. Laying the meters out here would undo the user's
    // unsaved edits.
    if (design_) return design_->SetArea(GetDrawingSize());
    const TUserPresetProperty& settings = Settings();
    if (KnownOr(settings.GetAlignment(), UserAlignment::Columns) == UserAlignment::Free) {
        // The two calls divide the positions between them: this one handles those without a stored
        // rectangle, the next one those with one.
        PlaceNewMeters(GetMeters(), GetDrawingSize());
        Rearrange(GetMeters(), GetDrawingSize(), LimitedDesignSize(Settings()), settings.GetMeterRearrangementType());
    } else {
        AutoStack(GetMeters(), GetDrawingSize(), settings.GetAlignment(), Spacing(settings.GetSpacingHorz()),
                  Spacing(settings.GetSpacingVert()));
    }
}

void TUserPreset::ApplyProperty() {
    TCustomPreset::ApplyProperty();
    PublishDesignSize();
}

Size TUserPreset::GetPresetSize(Size view) const {
    // When stretching in play mode, the preset keeps its design size whatever the view's is.
    // Design mode, or a missing design size, falls back on the view.
    const bool stretched = IsMode(PresetMode::Play) && Settings().GetAlignment() == UserAlignment::Free &&
                           Settings().GetMeterRearrangementType() == Rearrangement::Stretch &&
                           !LimitedDesignSize(Settings()).IsEmpty();
    return stretched ? LimitedDesignSize(Settings()) : view;
}

void TUserPreset::MetersResized() {
    // Only at the design size is a position's new size what the user would want stored.
    if (Settings().GetAlignment() != UserAlignment::Free || IsRequested(Update::BufferResized) ||
        LimitedDesignSize(Settings()) != GetDrawingSize())
        return;
    for (const PositionRef position : AllPositions(GetMeters())) {
        // A position without a stored rectangle stays that way, so that it is still cascaded as a
        // new one.
        if (!position->GetDesignRect().IsEmpty()) position->SetDesignRect(position.Bounds());
    }
    StoreLayout();
}

void TUserPreset::PublishDesignSize() const {
    const Size size = Settings().GetPlayViewSizeAtDesign();
    TSorvexInformation::SetSharedValue(L"PresetSize@Design", Format(L"{}x{}", size.width, size.height));
}

void TUserPreset::StoreLayout() {
    // A list that was changed from outside must still rebuild the meters.
    const bool applied = IsMeterListApplied();
    Settings().SetMeters(WithMeters(Settings().GetMeters(), GetMeters()));
    if (Settings().IsModified()) Settings().SaveMetersOnly();
    // The list just written describes the meters that exist, so it is remembered as applied and
    // does not cause a rebuild.
    if (applied) RememberMeterList();
}

}  // namespace sorvex
