#pragma once

#include "engine/presets/CustomPreset.h"

namespace sorvex {

// A page whose meters the user chooses and places.
class TUserPreset final : public TCustomPreset {
public:
    // Numbered from 1.
    explicit TUserPreset(int number);

private:
    void CreateMeters() override;
    void Arrange() override;
    void ApplyProperty() override;
    Size GetPresetSize(Size view) const override;
    void MetersResized() override;
    void MetersRebuilt() override { StoreLayout(); }

    TUserPresetProperty& Settings() const { return static_cast<TUserPresetProperty&>(GetProperty()); }
    Size GetDesignSize() const;
    void PublishDesignSize() const;
    // Writes the meters' order and stored rectangles into the settings' list.
    void StoreLayout();
};

}  // namespace sorvex
