#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/meter/CustomMeter.h"
#include "engine/presets/MeterLayout.h"
#include "engine/presets/PresetBackground.h"
#include "engine/presets/PresetProperty.h"

namespace sorvex {

enum class PresetMode { Play, Design };

// What a preset is to draw in one frame.
struct PresetFrame {
    Canvas& target;
    Rect playView;
    const TLevels& levels;
    bool redraw = false;    // repaint the background too
    bool relayout = false;  // start every meter's picture afresh
};

// A page of meters. While it is active it owns them and a back buffer, follows its settings, and passes the
// window's messages on.
class TCustomPreset : Pinned, IMediaInformationListener {
public:
    virtual ~TCustomPreset();

    const std::wstring& GetName() const { return property_->GetSubKey(); }
    const std::wstring& GetDisplayName() const { return displayName_; }
    TPresetProperty& GetProperty() const { return *property_; }
    // In drawing order; none while the preset is inactive.
    const MeterList& GetMeters() const { return meters_; }
    int GetMeterCount() const { return static_cast<int>(meters_.size()); }
    bool IsMode(PresetMode mode) const { return GetMode() == mode; }

    void SetActive(bool active);
    void Render(const PresetFrame& frame);
    virtual Handling HandleMessage(WindowMessage& message);

protected:
    enum class Update {
        ArrangeNeeded,
        PropertyChangePending,  // these two wait for the end of design mode
        MeterChangePending,
        // The rest last until the end of the frame.
        FullRepaint,
        BufferResized,
    };

    TCustomPreset(std::wstring displayName, std::shared_ptr<TPresetProperty> property);

    // Makes the meters that the settings list, after ClearMeters.
    virtual void CreateMeters() = 0;
    // Places the meters in the drawing area.
    virtual void Arrange() = 0;
    virtual void ApplyProperty();
    // The size to draw at; when it is not the view's, the picture is stretched.
    virtual Size GetPresetSize(Size view) const { return view; }
    virtual PresetMode GetMode() const { return PresetMode::Play; }
    virtual void CancelDesignMode() {}
    // Whenever the background was painted, between it and the meters; and in every frame, over the meters.
    virtual void PaintUnderlay(Bitmap& /*canvas*/) {}
    virtual void PaintOverlay(Bitmap& /*canvas*/) {}
    // In play mode, after a frame in which a position got a new bitmap, or their number changed.
    virtual void MetersResized() {}
    virtual void MetersRebuilt() {}

    void Request(Update update) { updates_.Set(update); }
    bool IsRequested(Update update) const { return updates_.Has(update); }

    void RebuildMeters();
    // Null when there is no such kind.
    TCustomMeter* AddMeter(std::wstring_view typeName, const std::wstring& setId);
    // Says that the meters already match the settings' list, so that a list stored by the preset rebuilds nothing.
    void RememberMeterList() { appliedMeters_ = property_->GetMeters(); }
    bool IsMeterListApplied() const { return appliedMeters_ == property_->GetMeters(); }

    // For changing the drawing order.
    MeterList& Meters() { return meters_; }
    // The topmost meter under a point of the window, or null.
    TCustomMeter* MeterAtPoint(Point windowPoint) const;

    Size GetDrawingSize() const { return backBuffer_.Extent(); }
    // Whether the last frame had no room to draw in.
    bool IsViewEmpty() const { return viewEmpty_; }

    // The items that every preset menu ends with.
    void AddBaseMenuItems(Menu& menu);
    // The preset may be inactive or gone when this returns.
    void ShowMenu(const Menu& menu, Point windowPoint, TCustomMeter* outlined = nullptr);

private:
    void MediaInformationChanged() final;

    void ApplyAppearance();
    void ClearMeters();
    void FollowSettings(bool relayout);
    void PrepareBackBuffer(Size view);
    void RefreshBackground(bool composing);
    void BuildTransparentRegion();
    void PaintMeters(const PresetFrame& frame, bool composing);
    void DrawMenuMeterFrames();

    bool IsScaled() const { return !backBuffer_.IsEmpty() && backBuffer_.Extent() != view_.Extent(); }
    // Has the meter outlined until the result goes.
    auto Outline(TCustomMeter* meter);
    Handling ForwardToMeters(WindowMessage& message);

    std::wstring displayName_;
    std::shared_ptr<TPresetProperty> property_;
    MeterList meters_;
    bool active_ = false;
    Lifetime activation_;
    EnumSet<Update> updates_;

    // What the meters were built for.
    int seenChangeCount_ = 0;
    Strings appliedMeters_;
    FrameTheme appliedTheme_;
    bool appliedForceResizing_ = false;

    Bitmap backBuffer_;
    PresetBackground background_{*property_};
    Rect view_;
    bool viewEmpty_ = true;
    Region transparentRegion_;  // where the background shows through a meter
    bool showChannelIcons_ = false;
    TCustomMeter* menuMeter_ = nullptr;  // outlined while its menu is open
};

}  // namespace sorvex
