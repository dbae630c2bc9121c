#pragma once

#include <memory>
#include <vector>

#include "engine/presets/CustomPreset.h"

namespace sorvex {

// Owns the presets: a fixed one for each kind that may have one, then the user's fifteen.
class TPresetManager : Pinned {
public:
    TPresetManager();
    ~TPresetManager();

    int GetCount() const { return static_cast<int>(presets_.size()); }
    // Null when the index is out of range.
    TCustomPreset* GetPreset(int index) const;

    // -1 and null until a preset is selected.
    int GetCurrentIndex() const { return current_; }
    TCustomPreset* GetCurrentPreset() const { return GetPreset(current_); }
    void SelectPreset(int index);

private:
    std::vector<std::unique_ptr<TCustomPreset>> presets_;
    int current_ = -1;
};

}  // namespace sorvex
