#pragma once

#include <span>
#include <vector>

#include "foundation/settings/MeterProperty.h"
#include "platform/Text.h"

namespace sorvex {

// A preset's list of meters while it is edited.
class PresetEntries {
public:
    struct Entry {
        TMeterProperty* set;
        Strings rects;  // where the meter was placed, if it was
        bool selected = false;
    };
    static constexpr std::size_t kMostEntries = 200;

    // An entry whose set is not among `sets` is dropped. `single` is for a fixed preset, which has exactly one.
    PresetEntries(const Strings& meters, std::span<TMeterProperty* const> sets, bool single);

    const std::vector<Entry>& All() const { return entries_; }
    bool IsSingle() const { return single_; }
    // As a preset stores them.
    Strings ToMeters() const;

    void Select(std::span<const int> indexes);
    int SelectedCount() const;

    void Add(TMeterProperty& set, Strings rects = {});
    // These work on the selected entries.
    bool CanDelete() const;
    void Delete();
    void MoveUp();
    void MoveDown();

private:
    std::vector<Entry> entries_;
    bool single_;
};

}  // namespace sorvex
