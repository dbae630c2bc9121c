#include "editor/grid/DrawGrid.h"

#include <algorithm>

#include "foundation/Colors.h"
#include "platform/Files.h"

namespace sorvex {
namespace {

int RowHeight() {
    return ui::Scaled(20);
}

// With the line below the row.
int RowPitch() {
    return RowHeight() + 1;
}

}  // namespace

DrawGrid::DrawGrid(ui::Window& parent, const TValueInfoList& rows)
    : Panel(parent, WS_TABSTOP, WS_EX_CLIENTEDGE), rows_(rows) {
    ClaimKeys({VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_RETURN});
    onKey = [this](UINT key) { return HandleKey(key); };
    onWheel = [this](int direction) { ScrollByWheel(direction); };
}

void DrawGrid::FollowRows() {
    if (CurrentIndex() < 0) current_ = nullptr;
    Hover({});
    ScrollTo(top_);
}

std::optional<Rect> DrawGrid::CurrentCell() const {
    const int index = CurrentIndex();
    if (index < top_ || index >= top_ + RowsInView()) return std::nullopt;
    return PlaceOf(index).value;
}

void DrawGrid::RevealCurrent() {
    if (const int index = CurrentIndex(); index >= 0) ScrollTo(std::clamp(top_, index - RowsInView() + 1, index));
}

void DrawGrid::SetActive(bool active) {
    active_ = active;
    if (active && !current_) SelectRow(top_);
    Invalidate();
}

void DrawGrid::ScrollByWheel(int direction) {
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    ScrollTo(top_ - direction * static_cast<int>(std::min<UINT>(lines, RowsInView())));
}

int DrawGrid::RowsInView() const {
    return std::max(ClientRect().Height() / RowPitch(), 1);
}

int DrawGrid::CurrentIndex() const {
    const auto& visible = rows_.VisibleRows();
    const auto found = std::ranges::find(visible, current_);
    return found != visible.end() ? static_cast<int>(found - visible.begin()) : -1;
}

RowPlace DrawGrid::PlaceOf(int index) const {
    const Size cell{(ClientRect().Width() - 2) / 2, RowHeight()};
    const int y = (index - top_) * RowPitch();
    return {Rect::At({0, y}, cell), {cell.width + 1, y, ClientRect().right, y + cell.height}};
}

DrawGrid::Hit DrawGrid::HitTest(Point point) const {
    const int index = top_ + point.y / RowPitch();
    if (!ClientRect().Contains(point) || index >= RowCount()) return {};
    return {rows_.VisibleRows()[index], point.x >= PlaceOf(index).value.left};
}

void DrawGrid::ScrollTo(int top) {
    top_ = std::clamp(top, 0, std::max(RowCount() - RowsInView(), 0));
    const SCROLLINFO info{
        sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(RowCount() - 1, 0), static_cast<UINT>(RowsInView()),
        top_};
    SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
    Invalidate();
    ui::Raise(onCurrentMoved);
}

void DrawGrid::SelectRow(int index) {
    if (RowCount() == 0) return;
    current_ = rows_.VisibleRows()[std::clamp(index, 0, RowCount() - 1)];
    RevealCurrent();
}

Handling DrawGrid::HandleKey(UINT key) {
    const int index = CurrentIndex();
    switch (key) {
        case VK_UP: SelectRow(index - 1); break;
        case VK_DOWN: SelectRow(index + 1); break;
        case VK_PRIOR: SelectRow(index - RowsInView()); break;
        case VK_NEXT: SelectRow(index + RowsInView()); break;
        case VK_HOME: SelectRow(0); break;
        case VK_END: SelectRow(RowCount() - 1); break;
        case VK_F2:
        case VK_RETURN: ui::Raise(onEditRequest); break;
        default: return Handling::PassedOn;
    }
    return Handling::Taken;
}

void DrawGrid::Press(const Hit& hit) {
    if (hit.row) current_ = hit.row;
    Focus();
    if (!hit.row) return;
    RevealCurrent();
    if (hit.onValue && hit.row->IsOpenable()) Attempt([&] { ShellOpen(hit.row->Value().AsString()); });
}

void DrawGrid::Hover(const Hit& hit) {
    const TValueInfo* link = hit.onValue && hit.row->IsLink() ? hit.row : nullptr;
    if (std::exchange(hoverRow_, link) != link) {
        TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, Handle()};
        TrackMouseEvent(&leave);
        Invalidate();
    }
    const TValueInfo* caption = hit.onValue ? nullptr : hit.row;
    if (std::exchange(hintRow_, caption) != caption) {
        hint_.Set(caption && IsCaptionCut(*caption) ? caption->Caption() : std::wstring());
    }
}

bool DrawGrid::IsCaptionCut(const TValueInfo& row) {
    buffer_.SetFont(ui::Toolkit::GetFont());
    return !row.Is<HeaderData>() &&
           buffer_.TextExtent(row.Caption()).width >= PlaceOf(top_).caption.Width() - CaptionInset(row);
}

Handling DrawGrid::HandleMessage(WindowMessage& message) {
    switch (message.id) {
        case WM_VSCROLL: ScrollTo(ui::ScrollTarget(Handle(), SB_VERT, message, 1)); break;
        case WM_LBUTTONDOWN: Press(HitTest(message.MousePoint())); break;
        case WM_LBUTTONDBLCLK: ui::Raise(onEditRequest); break;
        case WM_MOUSEMOVE:
            Hover(HitTest(message.MousePoint()));
            SetCursor(LoadCursorW(nullptr, hoverRow_ ? IDC_HAND : IDC_ARROW));
            break;
        case WM_MOUSELEAVE: Hover({}); break;
        case WM_SETCURSOR:
            if (!hoverRow_ || LOWORD(message.lParam) != HTCLIENT) return Handling::PassedOn;
            message.result = TRUE;
            break;
        default: return Panel::HandleMessage(message);
    }
    return Handling::Taken;
}

void DrawGrid::Paint(Canvas& canvas) {
    const Color face = ui::SystemColor(COLOR_BTNFACE);
    const Color line = MixColor(face, ui::SystemColor(COLOR_BTNSHADOW), 128);
    buffer_.SetSize(ClientRect().Extent());
    buffer_.FillRect(buffer_.Bounds(), face);
    for (int index = top_; index < std::min(RowCount(), top_ + RowsInView() + 1); ++index) {
        const TValueInfo& row = *rows_.VisibleRows()[index];
        RowPlace place = PlaceOf(index);
        place.focused = active_ && &row == current_;
        place.hovered = &row == hoverRow_;
        buffer_.FillRect({place.caption.right, place.caption.top, place.value.left, place.value.bottom}, line);
        buffer_.FillRect(Rect::At({0, place.value.bottom}, {buffer_.Width(), 1}), line);
        PaintRow(buffer_, row, place);
    }
    canvas.Copy({}, buffer_, buffer_.Bounds());
}

}  // namespace sorvex
