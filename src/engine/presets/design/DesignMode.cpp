/*
 * Turns mouse messages over the play view into edits of the meters, and paints the grid and the
 * guides that go with them. A press looks for the topmost position and starts either a MeterDrag
 * or a rubber band; moves feed whichever is running, and the release ends it. drag_, rubberBand_
 * and capture_ carry that state from message to message, and PaintOverlay draws from the first
 * two.
 */
#include "engine/presets/design/DesignMode.h"

#include <algorithm>
#include <ranges>

#include "foundation/SorvexInformation.h"

namespace sorvex {
namespace {

// Puts the corners in order, as the band may be drawn in any direction: from (30, 10) to (5, 40)
// gives left 5, top 10, right 30, bottom 40.
Rect RectAround(const Line& diagonal) {
    const auto [left, right] = std::minmax(diagonal.from.x, diagonal.to.x);
    const auto [top, bottom] = std::minmax(diagonal.from.y, diagonal.to.y);
    return {left, top, right, bottom};
}

bool HasCornerIn(const Rect& rect, const Rect& area) {
    return area.Contains(rect.TopLeft()) || area.Contains(rect.BottomRight()) ||
           area.Contains({rect.right, rect.top}) || area.Contains({rect.left, rect.bottom});
}

}  // namespace

DesignMode::DesignMode(DesignPage page) : page_(std::move(page)) {
    for (const auto& meter : page_.meters) orderBackup_.push_back(meter.get());
}

DesignMode::~DesignMode() {
    for (const auto& meter : page_.meters) {
        for (int i = 0; i < meter->GetPositionCount(); ++i) meter->SetPositionInverted(i, false);
    }
}

void DesignMode::RestoreMeterOrder() {
    // Each call puts its meter last, so going through the backup from its start rebuilds it: C, A,
    // B becomes C, B, A, then C, A, B, then A, B, C.
    for (const TCustomMeter* meter : orderBackup_) page_.BringToFront(*meter);
}

Handling DesignMode::HandleMessage(const WindowMessage& message) {
    bool taken = false;
    switch (message.id) {
        case WM_LBUTTONDOWN: taken = ButtonDown(message); break;
        case WM_MOUSEMOVE: taken = MouseMoved(message); break;
        case WM_LBUTTONUP: taken = ButtonUp(); break;
        case WM_SETCURSOR: taken = ChooseCursor(); break;
    }
    return taken ? Handling::Taken : Handling::PassedOn;
}

void DesignMode::PaintSnapGrid(Bitmap& canvas) const {
    const Size grid = page_.SnapGrid();
    const Color color = page_.settings.GetColor(ColorSlot::SnapGrid);
    // SnapGrid() gives at least 1 on both axes; with a step of 0 these loops would not end.
    for (int x = 0; x < canvas.Width(); x += grid.width) canvas.FillRect({x, 0, x + 1, canvas.Height()}, color);
    for (int y = 0; y < canvas.Height(); y += grid.height) canvas.FillRect({0, y, canvas.Width(), y + 1}, color);
}

void DesignMode::PaintOverlay(Canvas& canvas) const {
    canvas.SetPen({page_.settings.GetColor(ColorSlot::SnapSide)});
    canvas.SetBrushClear();
    if (drag_) drag_->PaintGuides(canvas);
    if (rubberBand_) canvas.Rectangle(RectAround(*rubberBand_));
}

std::optional<DesignMode::Hit> DesignMode::HitTest(Point point) const {
    const Positions positions = AllPositions(page_.meters);
    for (const PositionRef position : positions | std::views::reverse) {
        // A grip that may not resize counts as Inside, so that dragging there moves the meter
        // instead.
        if (const auto grip = HitTestRect(position.Bounds(), point))
            return Hit{position, CanResize(*position.meter, *grip) ? *grip : Grip::Inside};
    }
    return std::nullopt;
}

bool DesignMode::CanResize(const TCustomMeter& meter, Grip grip) const {
    if (page_.locks.meterLock || page_.locks.noResize || GetKeyState(VK_SHIFT) < 0) return false;
    // A corner needs both directions resizable. Inside has no edges and passes, which HitTest
    // turns into Inside again.
    return std::ranges::all_of(EdgesOf(grip), [&kind = meter.GetKind()](Edge edge) {
        return IsLeftOrRight(edge) ? kind.IsWidthResizable() : kind.IsHeightResizable();
    });
}

bool DesignMode::ButtonDown(const WindowMessage& message) {
    rubberBand_.reset();
    page_.repaint();
    if (drag_ || !TSorvexInformation::PtInPlayView(message.MousePoint())) return false;

    capture_.emplace();
    const Point point = TSorvexInformation::ClientToPlayView(message.MousePoint());
    const std::optional<Hit> hit = HitTest(point);
    const bool toggles = hit && message.IsControlDown();
    if (toggles) hit->position.Select(!hit->position.IsSelected());
    if (hit && !page_.locks.meterLock) {
        drag_.emplace(page_, hit->position, hit->grip, point);
        // The new order does not disturb the drag, which knows its position by the meter's address
        // and not by its place in the list.
        if (!page_.locks.fixZOrder) page_.BringToFront(*hit->position.meter);
    } else if (!toggles) {
        // Reached on empty ground, and also on a locked meter unless Control has just toggled it.
        rubberBand_ = {point, point};
    }
    return true;
}

bool DesignMode::MouseMoved(const WindowMessage& message) {
    const Point point = TSorvexInformation::ClientToPlayView(message.MousePoint());
    if (rubberBand_) {
        rubberBand_->to = point;
        // Every position is set anew at each move, so the band replaces the earlier selection and
        // lets go of what it no longer reaches.
        for (const PositionRef position : AllPositions(page_.meters))
            position.Select(HasCornerIn(position.Bounds(), RectAround(*rubberBand_)));
    } else if (drag_) {
        drag_->MoveTo(point, !message.IsShiftDown());
    } else {
        return false;
    }
    page_.repaint();
    return true;
}

bool DesignMode::ButtonUp() {
    const bool dragged = drag_.has_value();
    drag_.reset();
    rubberBand_.reset();
    capture_.reset();
    page_.repaint();
    return dragged;
}

bool DesignMode::ChooseCursor() const {
    // The drag keeps its cursor even when the pointer runs ahead of a snapped edge or leaves the
    // play view.
    if (drag_) {
        SetCursor(DesignCursors(drag_->GetGrip()));
        return true;
    }
    const Point pointer = TWMPWindowFuncitons::CursorPosition();
    if (!TSorvexInformation::PtInPlayView(pointer)) return false;
    const std::optional<Hit> hit = HitTest(TSorvexInformation::ClientToPlayView(pointer));
    SetCursor(DesignCursors(hit ? hit->grip : Grip::Inside));
    return true;
}

}  // namespace sorvex
