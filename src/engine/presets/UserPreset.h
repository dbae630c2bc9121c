#pragma once

#include <memory>

#include "engine/presets/CustomPreset.h"
#include "engine/presets/design/DesignMode.h"

namespace sorvex {

// A page whose meters the user chooses and places.
class TUserPreset final : public TCustomPreset {
public:
    // Numbered from 1.
    explicit TUserPreset(int number);

    Handling HandleMessage(WindowMessage& message) override;
    // Ctrl and a right click open it, and in design mode a right click alone, which may be on a meter.
    Menu BuildPresetMenu(TCustomMeter* contextMeter = nullptr);

    // Each does nothing in the wrong mode.
    void EnterDesignMode();
    void AcceptDesignMode();
    void CancelDesignMode() override;

private:
    PresetMode GetMode() const override { return design_ ? PresetMode::Design : PresetMode::Play; }
    void PaintUnderlay(Bitmap& canvas) override;
    void PaintOverlay(Bitmap& canvas) override;
    void CreateMeters() override;
    void Arrange() override;
    void ApplyProperty() override;
    Size GetPresetSize(Size view) const override;
    void MetersResized() override;
    void MetersRebuilt() override { StoreLayout(); }

    TUserPresetProperty& Settings() const { return static_cast<TUserPresetProperty&>(GetProperty()); }
    void PublishDesignSize() const;
    // Writes the meters' order and stored rectangles into the settings' list.
    void StoreLayout();
    void AddPlayMenuItems(Menu& menu);

    DesignLocks locks_;                   // outlast design mode
    std::unique_ptr<DesignMode> design_;  // null in play mode
};

}  // namespace sorvex
