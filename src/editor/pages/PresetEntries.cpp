/*
 * Turns a preset's stored texts into entries that can be selected, moved and deleted, and turns
 * them back. Entries point to sets owned elsewhere, which must outlive the list. Select replaces
 * the whole selection; the flags then travel with their entries, so repeated moves act on the same
 * ones.
 */
#include "editor/pages/PresetEntries.h"

#include <algorithm>

#include "foundation/settings/MeterEntry.h"

namespace sorvex {
namespace {

// Moves a selected run one place as a block: with b and c selected, a b c d becomes b c a d. A run
// already at the front stays there.
void MoveSelectedTowardFront(auto first, auto last) {
    for (; first != last && std::next(first) != last; ++first) {
        if (!first->selected && std::next(first)->selected) std::iter_swap(first, std::next(first));
    }
}

}  // namespace

PresetEntries::PresetEntries(const Strings& meters, std::span<TMeterProperty* const> sets, bool single)
    : single_(single) {
    for (const std::wstring& text : meters) {
        MeterEntry entry = ParseMeterEntry(text);
        // Both the id and the kind have to match; the kind's case does not matter.
        const auto found = std::ranges::find_if(sets, [&](const TMeterProperty* set) {
            return set->GetSubKey() == entry.setId && EqualsIgnoreCase(set->GetKindName(), entry.typeName);
        });
        if (found != sets.end()) Add(**found, std::move(entry.rects));
    }
}

Strings PresetEntries::ToMeters() const {
    Strings meters;
    for (const Entry& entry : entries_) {
        meters.push_back(FormatMeterEntry({entry.set->GetSubKey(), entry.set->GetKindName(), entry.rects}));
    }
    return meters;
}

void PresetEntries::Select(std::span<const int> indexes) {
    for (Entry& entry : entries_) entry.selected = false;
    for (const int index : indexes) entries_.at(index).selected = true;
}

int PresetEntries::SelectedCount() const {
    return static_cast<int>(std::ranges::count(entries_, true, &Entry::selected));
}

void PresetEntries::Add(TMeterProperty& set, Strings rects) {
    // A single list replaces its entry, so the last one added remains.
    if (single_) entries_.clear();
    // Beyond kMostEntries, an addition is silently ignored.
    if (entries_.size() < kMostEntries) entries_.push_back({&set, std::move(rects)});
}

bool PresetEntries::CanDelete() const {
    return SelectedCount() > 0 && !single_;
}

void PresetEntries::Delete() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.selected; });
}

void PresetEntries::MoveUp() {
    MoveSelectedTowardFront(entries_.begin(), entries_.end());
}

void PresetEntries::MoveDown() {
    // Seen from the back, moving down is moving toward the front.
    MoveSelectedTowardFront(entries_.rbegin(), entries_.rend());
}

}  // namespace sorvex
