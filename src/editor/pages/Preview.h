#pragma once

#include "engine/information/InformationManager.h"
#include "engine/information/InformationProperty.h"
#include "platform/Bitmap.h"
#include "platform/ui/Panels.h"

namespace sorvex {

// What is shown below the page for the selected object.
class TfrPreviewBase : public ui::Panel {
public:
    // The background colour, the frame's look or the forcing of sizes has changed.
    virtual void GlobalsChanged() {}
    // A reload tells no listener.
    virtual void PropertyReloaded(const TCustomProperty&) { Invalidate(); }

protected:
    explicit TfrPreviewBase(ui::Window& parent) : Panel(parent, 0, 0) {}

    // Brings the picture up to date before it is shown. It has the window's size.
    virtual void Compose(Bitmap&) {}
    Bitmap& Picture();

private:
    void Paint(Canvas& canvas) final;

    Bitmap picture_;
};

// The look of a preset that nobody has changed.
void ResetPreviewGlobals();

class TfrLogo final : public TfrPreviewBase {
public:
    explicit TfrLogo(ui::Window& parent);

private:
    void Compose(Bitmap& picture) override;

    Bitmap logo_;
};

// A still picture of the information strip.
class TfrPreviewInfo final : public TfrPreviewBase, IPropertyListener {
public:
    TfrPreviewInfo(ui::Window& parent, TInformationProperty& settings);
    ~TfrPreviewInfo() override { settings_.RemoveListener(*this); }

private:
    void PropertyChanged(TCustomProperty&) override { Invalidate(); }
    void Compose(Bitmap& picture) override;

    TInformationProperty& settings_;
    TInformationManager information_;
};

}  // namespace sorvex
