#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/drawing/Frame.h"
#include "engine/meter/MeterDisplayPosition.h"
#include "engine/meter/MeterKind.h"
#include "foundation/Levels.h"
#include "foundation/MediaInformation.h"
#include "platform/Bitmap.h"
#include "platform/Menu.h"
#include "platform/WindowMessage.h"

namespace sorvex {

// Whatever the settings ask for, a meter is no larger than this on either axis.
inline constexpr int kLargestMeterExtent = 8192;

// One display position, as a kind draws it. The canvas keeps its picture between frames.
struct Channel {
    Bitmap& canvas;
    Rect rect;           // inside the frame
    const Region& clip;  // already selected; spares the frame
    int index;
};

struct PaintOptions {
    Point offset;            // added to every position
    bool relayout = false;   // start every position's picture afresh
    bool showIcons = false;  // mark each position with the channel it shows
};

// The base of every meter. It has one bitmap for each display position, paints frame and background, lets the
// kind draw, and lays the result onto the preset. Kinds derive from it through StandardMeter.
class TCustomMeter : Pinned, IPropertyListener, IMediaInformationListener {
public:
    virtual ~TCustomMeter();

    const MeterKind& GetKind() const { return kind_; }
    TMeterProperty& GetProperty() const { return *property_; }
    const std::wstring& GetSubKey() const { return property_->GetSubKey(); }
    // The meters alive in this library, oldest first.
    static std::span<TCustomMeter* const> GetLiveMeters();

    int GetPositionCount() const { return static_cast<int>(positions_.size()); }
    TMeterDisplayPosition& GetDisplayPosition(int index) const { return *positions_.at(index).position; }
    // Design mode marks its selection so.
    bool GetPositionInverted(int index) const { return positions_.at(index).inverted; }
    void SetPositionInverted(int index, bool inverted) { positions_.at(index).inverted = inverted; }

    virtual bool GetShowFrame() const = 0;
    // The frame is taken from inside an axis that can be resized, and added around one that cannot.
    virtual Size GetMinSizeWithFrame() const { return WithFrame(GetMinSize()); }
    virtual Size GetMaxSizeWithFrame() const { return WithFrame(GetMaxSize()); }
    // Snaps a size to the kind's natural grid, such as its segment pitch or its face's aspect ratio.
    virtual Size AdjustSize(Size requested) const { return requested; }
    Size LimitSize(Size size) const { return EnsureRangeSize(size, GetMinSizeWithFrame(), GetMaxSizeWithFrame()); }
    Size FitSize(Size size) const { return AdjustSize(LimitSize(size)); }

    // Once per frame: follows a save made elsewhere. True if the meter was rebuilt since the last call.
    bool CheckMeterProperty();
    void RebuildMeter();

    // The first lays the positions on opaquely, the second by the meter's transparency.
    void PaintMeterToDC(Canvas& target, const TLevels& levels, const PaintOptions& options = {});
    void PaintMeterToCanvas(Bitmap& target, const TLevels& levels, const PaintOptions& options = {});
    // Whether a position got a new bitmap, and whether their number changed. Asking clears the answer.
    bool TakeResized() { return std::exchange(resized_, false); }
    bool TakePositionsChanged() { return std::exchange(positionsChanged_, false); }

    Menu BuildContextMenu();
    // The meter may be gone when this returns.
    void ShowContextMenu(Point screenPoint);

    // The base takes a mouse or cursor message over one of its positions, and sets the result to -1 to say that
    // it did nothing with it.
    virtual Handling HandleMessage(WindowMessage& message);
    // The meter that gets every mouse message while it drags, or null.
    static TCustomMeter* GetCaptureMeter();

protected:
    // What a kind keeps for each display position.
    struct TRenderData {
        virtual ~TRenderData() = default;
    };

    explicit TCustomMeter(MeterSetup setup);

    // Runs at creation and after every change of the settings: derive colours, tables and fonts here.
    virtual void ApplyProperty() {}
    virtual void MediaChanged() {}
    // Another meter of this library was created or destroyed.
    virtual void MetersChanged() {}
    // The items between the menu's title and its transparency submenu.
    virtual void AddMenuItems(Menu& menu) = 0;

    // Without the frame.
    virtual Size GetMinSize() const = 0;
    virtual Size GetMaxSize() const = 0;
    virtual Color GetBackgroundColor() const;
    virtual FrameOption GetFrameOption() const { return FrameOption::Roomy; }
    virtual int CalcPositionCount() const = 0;
    virtual std::unique_ptr<TMeterDisplayPosition> CreateDisplayPosition() const;

    virtual std::unique_ptr<TRenderData> CreateRenderData() const = 0;
    // The settings or the position's size have changed.
    virtual void ResetPosition(int index) = 0;
    virtual void DrawPosition(const Channel& channel, const TLevels& levels) = 0;

    TRenderData& GetPositionData(int index) const { return *positions_.at(index).renderData; }
    Channel GetChannel(int index);
    // What the frame adds on each side of the meter's own picture.
    int GetFrameMargin() const { return GetShowFrame() ? FrameInset() : 0; }
    // Fills all inside the frame with the background.
    void EraseBitmap(int index);

    // Where a mouse or cursor message points, in the play view's coordinates; nothing for any other message.
    static std::optional<Point> PlayViewPoint(const WindowMessage& message);
    // The index of the position that such a message points at.
    std::optional<int> PositionAt(const WindowMessage& message) const;
    void SetMouseCapture();
    void ReleaseMouseCapture();

    // Closes this meter's menu if it is open, and drops a click that is on its way.
    void DismissContextMenu();
    // For code that runs after a menu or a dialog.
    Lifetime::Watcher Watch() const { return lifetime_.Watch(); }

private:
    friend class TMeterFactory;

    struct TDisplayPositionInfo {
        std::unique_ptr<TMeterDisplayPosition> position;
        std::unique_ptr<TRenderData> renderData;
        Bitmap bitmap;
        Rect clientRect;
        Region clipRegion;
        bool inverted = false;
        bool backgroundStale = false;
    };

    void Initialize();
    void PropertyChanged(TCustomProperty&) final { RebuildMeter(); }
    void MediaInformationChanged() final { MediaChanged(); }

    Size WithFrame(Size content) const;
    void UpdatePositionCount();
    void LayOutPosition(int index);
    void Paint(Canvas& target, const TLevels& levels, const PaintOptions& options, auto compose);

    const MeterKind& kind_;
    std::shared_ptr<TMeterProperty> property_;
    std::deque<TDisplayPositionInfo> positions_;
    int seenChangeCount_ = 0;
    Color lastBackColor_ = kNoColor;
    bool rebuilt_ = false;
    bool resized_ = false;
    bool positionsChanged_ = false;
    Lifetime lifetime_;
    Lifetime menuLifetime_;
    Lifetime::Watcher openMenu_;
};

}  // namespace sorvex
