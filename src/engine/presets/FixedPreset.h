#pragma once

#include "engine/presets/CustomPreset.h"

namespace sorvex {

// The page of one meter kind, named after it: a single meter, centred.
class TFixedPreset final : public TCustomPreset {
public:
    explicit TFixedPreset(const MeterKind& kind);

    Handling HandleMessage(WindowMessage& message) override;
    // Chooses the property set and the placement. Ctrl and a right click open it.
    Menu BuildPresetMenu();

private:
    void CreateMeters() override;
    void Arrange() override;

    TFixedPresetProperty& Settings() const { return static_cast<TFixedPresetProperty&>(GetProperty()); }
    void ChooseSet(const std::wstring& setId);
};

}  // namespace sorvex
