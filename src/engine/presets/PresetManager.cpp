/*
 * Builds the presets once and switches between them by index. SelectPreset activates the new
 * preset first, and a scope guard then deactivates the old one.
 */
#include "engine/presets/PresetManager.h"

#include "engine/meter/MeterFactory.h"
#include "engine/presets/FixedPreset.h"
#include "engine/presets/UserPreset.h"

namespace sorvex {

TPresetManager::TPresetManager() {
    constexpr int kUserPresetCount = 15;
    for (const MeterKind& kind : TMeterFactory::GetKinds()) {
        if (!kind.flags.Has(KindFlag::NoFixedPreset)) presets_.push_back(std::make_unique<TFixedPreset>(kind));
    }
    for (int number = 1; number <= kUserPresetCount; ++number)
        presets_.push_back(std::make_unique<TUserPreset>(number));
}

TPresetManager::~TPresetManager() {
    if (TCustomPreset* preset = GetCurrentPreset()) Attempt([preset] { preset->SetActive(false); });
}

TCustomPreset* TPresetManager::GetPreset(int index) const {
    return index >= 0 && index < GetCount() ? presets_[index].get() : nullptr;
}

void TPresetManager::SelectPreset(int index) {
    // Selecting the current preset again or an index out of range changes nothing, so -1 cannot be
    // used to deselect.
    if (index == current_ || !GetPreset(index)) return;
    // The old one goes last, so that what both use stays loaded; it goes even if the new one fails.
    const ScopeExit leave([old = GetCurrentPreset()] {
        if (old) Attempt([old] { old->SetActive(false); });
    });
    current_ = index;
    // If this throws, current_ already names the new preset, so the destructor still deactivates
    // it.
    GetCurrentPreset()->SetActive(true);
}

}  // namespace sorvex
