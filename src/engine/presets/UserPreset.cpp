#include "engine/presets/UserPreset.h"

#include <algorithm>
#include <set>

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
            if (entry.setId == meter->GetSubKey() && EqualsIgnoreCase(entry.typeName, meter->GetKind().typeName) &&
                claimed.insert(i).second) {
                written.push_back(EntryOf(*meter));
                break;
            }
        }
    }
    auto next = written.begin();
    for (const std::size_t place : claimed) entries[place] = *next++;
    return entries;
}

}  // namespace

TUserPreset::TUserPreset(int number)
    : TCustomPreset(Format(L"{}{}", TSTR::Caption(CaptionText::User), number),
                    AcquireProperty<TUserPresetProperty>(Format(L"user{}", number))) {}

void TUserPreset::CreateMeters() {
    for (const std::wstring& text : Settings().GetMeters()) {
        const MeterEntry entry = ParseMeterEntry(text);
        TCustomMeter* meter = AddMeter(entry.typeName, entry.setId);
        for (int i = 0; meter && i < meter->GetPositionCount() && i < std::ssize(entry.rects); ++i) {
            meter->GetDisplayPosition(i).SetDesignRect(StrToMeterRect(entry.rects[i]));
        }
    }
}

void TUserPreset::Arrange() {
    if (IsMode(PresetMode::Design)) return;
    const TUserPresetProperty& settings = Settings();
    if (KnownOr(settings.GetAlignment(), UserAlignment::Columns) == UserAlignment::Free) {
        PlaceNewMeters(GetMeters(), GetDrawingSize());
        Rearrange(GetMeters(), GetDrawingSize(), GetDesignSize(), settings.GetMeterRearrangementType());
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
    const bool stretched = IsMode(PresetMode::Play) && Settings().GetAlignment() == UserAlignment::Free &&
                           Settings().GetMeterRearrangementType() == Rearrangement::Stretch &&
                           !GetDesignSize().IsEmpty();
    return stretched ? GetDesignSize() : view;
}

void TUserPreset::MetersResized() {
    // Only at the design size is a position's new size what the user would want stored.
    if (Settings().GetAlignment() != UserAlignment::Free || IsRequested(Update::BufferResized) ||
        GetDesignSize() != GetDrawingSize())
        return;
    for (const auto& meter : GetMeters()) {
        for (int i = 0; i < meter->GetPositionCount(); ++i) {
            TMeterDisplayPosition& position = meter->GetDisplayPosition(i);
            if (!position.GetDesignRect().IsEmpty()) position.SetDesignRect(position.GetBoundsRect());
        }
    }
    StoreLayout();
}

Size TUserPreset::GetDesignSize() const {
    return EnsureRangeSize(Settings().GetPlayViewSizeAtDesign(), {}, {kLargestMeterExtent, kLargestMeterExtent});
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
    if (applied) RememberMeterList();
}

}  // namespace sorvex
