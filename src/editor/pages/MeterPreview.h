#pragma once

#include <memory>

#include "editor/pages/Preview.h"
#include "editor/pages/PreviewSound.h"
#include "engine/meter/CustomMeter.h"
#include "foundation/LevelAnalyzer.h"
#include "platform/ui/Controls.h"

namespace sorvex {

// Spreads a meter's positions evenly across an area, each as large as its limits allow.
void LayoutMeter(TCustomMeter& meter, Size area);

// A running meter. It never polls the settings' change event, which is meant for the effect.
class TfrPreviewMeter final : public TfrPreviewBase, IPropertyListener {
public:
    explicit TfrPreviewMeter(ui::Window& parent);
    ~TfrPreviewMeter() override;

    // Null shows the background alone.
    void SetProperty(const TMeterProperty* set);

    void GlobalsChanged() override;
    void PropertyReloaded(const TCustomProperty& settings) override;

private:
    void PropertyChanged(TCustomProperty&) override { LayOut(); }
    Handling HandleMessage(WindowMessage& message) override;
    void LayOut() override;

    void DropMeter();
    void NextFrame();
    void PaintPreview();
    void Hover(bool hovering);
    void Press(Point point);
    Rect PlayIconRect() const { return ui::CenteredIn(ClientRect(), playIcon_.Extent()); }
    Rect DocIconRect() const;

    PreviewSound sound_;
    LevelAnalyzer analyzer_{PeakRule::Preview};
    std::unique_ptr<TCustomMeter> meter_;
    std::wstring faceTextFile_;
    bool hovering_ = false;
    bool redrawAll_ = true;
    Bitmap playIcon_;
    Bitmap stopIcon_;
    Bitmap docIcon_;
    ui::Hint hint_{*this};
};

}  // namespace sorvex
