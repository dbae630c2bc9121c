/*
 * Finds and removes entries in a preset's meter list and decides which settings reach the
 * registry. Fixed and user presets share the list handling. The fixed one refills its list
 * whenever loading or removing leaves it empty, and the user one can narrow a save to the list and
 * the design size.
 */
#include "engine/presets/PresetProperty.h"

#include <algorithm>

#include "foundation/Library.h"
#include "foundation/SorvexInformation.h"
#include "foundation/settings/MeterEntry.h"

namespace sorvex {
namespace {

// Only set and kind are compared, so stored rectangles make no difference. The lambda refers to
// the caller's strings and must not outlive them.
auto IsEntryOf(const std::wstring& subKey, const std::wstring& kindName) {
    return [&](const std::wstring& text) {
        const MeterEntry entry = ParseMeterEntry(text);
        return entry.setId == subKey && entry.typeName == kindName;
    };
}

}  // namespace

TPresetProperty::TPresetProperty(const wchar_t* className, ColorSlotList colors)
    : TCustomProperty(className, Format(L"{}\\Preset", kSettingsKey)),
      IPropColors(std::move(colors)),
      IPropBooleanProperties({}) {
    // At this point the members of the derived classes are not yet constructed, so settings such
    // as the design size are not among those shared.
    ShareValuesDeclaredSoFar();
}

int TPresetProperty::IndexOfMeter(const std::wstring& subKey, const std::wstring& kindName) const {
    const Strings& entries = GetMeters();
    const auto found = std::ranges::find_if(entries, IsEntryOf(subKey, kindName));
    return found != entries.end() ? static_cast<int>(found - entries.begin()) : -1;
}

int TPresetProperty::RemoveMeter(const std::wstring& subKey, const std::wstring& kindName) {
    // Looked up before erasing, as no entry matches afterwards. Removing B from A, B, C, B returns
    // 1 and leaves A, C.
    const int first = IndexOfMeter(subKey, kindName);
    Strings entries = GetMeters();
    std::erase_if(entries, IsEntryOf(subKey, kindName));
    SetMeters(entries);
    return first;
}

void TPresetProperty::PublishAppearance() const {
    ForceResizing = GetForceResizing();
    SetFrameTheme(GetFrameTheme());
    TSorvexInformation::SetBackgroundColor(GetBackgroundColor());
}

TFixedPresetProperty::TFixedPresetProperty() : TPresetProperty(L"TFixedPresetProperty", {ColorSlot::Background}) {}

int TFixedPresetProperty::RemoveMeter(const std::wstring& subKey, const std::wstring& kindName) {
    // The index refers to the list before the removal: taking out the only entry returns 0,
    // although the list then holds the default entry.
    const int first = TPresetProperty::RemoveMeter(subKey, kindName);
    RefillMeters();
    return first;
}

void TFixedPresetProperty::SetSingleMeter(const std::wstring& subKey, const std::wstring& kindName) {
    SetMeters({FormatMeterEntry({subKey, kindName})});
}

void TFixedPresetProperty::LoadValues(TRegistryEx& registry) {
    TPresetProperty::LoadValues(registry);
    RefillMeters();
}

void TFixedPresetProperty::RefillMeters() {
    if (GetMeters().empty()) SetMeters({MakeDefaultMeterEntry(GetSubKey())});
}

TUserPresetProperty::TUserPresetProperty()
    : TPresetProperty(L"TUserPresetProperty", {ColorSlot::Background, ColorSlot::SnapGrid, ColorSlot::SnapSide}) {}

void TUserPresetProperty::SetPlayViewSizeAtDesign(Size size) {
    // The single bar evaluates both sides. With a short-circuiting "or", a changed width would
    // leave the new height unstored.
    if (designWidth_.Store(size.width) | designHeight_.Store(size.height)) Changed();
}

void TUserPresetProperty::SaveMetersOnly() {
    // SaveValues reads this flag. It is set for this scope only, so that later saves write all
    // values again.
    const ScopedValue only(metersOnly_, true);
    SaveWithoutEvent(GetSubKey());
}

void TUserPresetProperty::Assign(const TCustomProperty& source) {
    TPresetProperty::Assign(source);
    // The list is declared as never copied, so it is taken over here by hand, from a fixed preset
    // as well as from a user one.
    if (const auto* preset = dynamic_cast<const TPresetProperty*>(&source)) SetMeters(preset->GetMeters());
}

void TUserPresetProperty::SaveValues(TRegistryEx& registry) {
    if (metersOnly_) {
        meters_.Save(registry);
    } else {
        TPresetProperty::SaveValues(registry);
    }
    // A design size counts only with meters and two non-zero extents. Otherwise both values are
    // deleted: 800 by 0 leaves neither in the registry.
    const bool designed = !GetMeters().empty() && *designWidth_ != 0 && *designHeight_ != 0;
    for (const Setting<int>* extent : {&designWidth_, &designHeight_}) {
        designed ? extent->Save(registry) : registry.DeleteValue(extent->Name());
    }
}

}  // namespace sorvex
