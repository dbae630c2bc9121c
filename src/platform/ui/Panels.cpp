#include "platform/ui/Panels.h"

#include <vssym32.h>

namespace sorvex::ui {
namespace {

constexpr int kGroupCaptionHeight = 16;
constexpr int kGroupPadding = 6;

}  // namespace

Panel::Panel(Window& parent, DWORD style, DWORD extendedStyle)
    : Window(parent, {kPanelClass, style | WS_CLIPCHILDREN, extendedStyle}) {}

Handling Panel::HandleMessage(WindowMessage& message) {
    switch (message.id) {
        case WM_SIZE:
            LayOut();
            Invalidate();
            return Handling::Taken;
        case WM_ERASEBKGND: message.result = TRUE; return Handling::Taken;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(Handle(), &paint);
            const ScopeExit end([&] { EndPaint(Handle(), &paint); });
            PaintOn(paint.hdc);
            return Handling::Taken;
        }
        case WM_PRINTCLIENT: PaintOn(reinterpret_cast<HDC>(message.wParam)); return Handling::Taken;
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
            SetTextColor(reinterpret_cast<HDC>(message.wParam), SystemColor(COLOR_BTNTEXT));
            SetBkColor(reinterpret_cast<HDC>(message.wParam), SystemColor(background_));
            message.result = reinterpret_cast<LRESULT>(GetSysColorBrush(background_));
            return Handling::Taken;
        default: return Window::HandleMessage(message);
    }
}

void Panel::PaintOn(HDC dc) {
    BorrowedCanvas canvas(dc);
    SelectObject(dc, Toolkit::GetFontHandle());
    canvas.SetBrushClear();
    Paint(canvas);
}

void Panel::Paint(Canvas& canvas) {
    canvas.FillRect(ClientRect(), SystemColor(background_));
}

GroupBox::GroupBox(Window& parent, const std::wstring& caption) : Panel(parent) {
    SetText(caption);
}

void GroupBox::SetCaption(const std::wstring& caption) {
    SetText(caption);
    Invalidate();
}

Rect GroupBox::Interior() const {
    Rect interior = ClientRect().Inset(Scaled(kGroupPadding));
    interior.top = Scaled(kGroupCaptionHeight);
    return interior;
}

Size GroupBox::FrameExtent() {
    return {2 * Scaled(kGroupPadding), Scaled(kGroupPadding) + Scaled(kGroupCaptionHeight)};
}

void GroupBox::Paint(Canvas& canvas) {
    Panel::Paint(canvas);
    const std::wstring caption = Text();
    const Size extent = canvas.TextExtent(caption);
    Rect frame = ClientRect();
    frame.top += extent.height / 2;
    if (!DrawThemed(canvas, L"Button", BP_GROUPBOX, GBS_NORMAL, frame)) {
        RECT native = frame.Native();
        DrawEdge(canvas.Handle(), &native, EDGE_ETCHED, BF_RECT);
    }
    const Rect label = Rect::At({Scaled(8), 0}, extent);
    canvas.FillRect(Narrowed(label, -2), SystemColor(COLOR_BTNFACE));
    canvas.SetTextColor(SystemColor(COLOR_BTNTEXT));
    canvas.TextAt(label.TopLeft(), caption);
}

int ScrollTarget(HWND window, int bar, const WindowMessage& message, int lineSize) {
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    GetScrollInfo(window, bar, &info);
    switch (LOWORD(message.wParam)) {
        case SB_LINEUP: return info.nPos - lineSize;
        case SB_LINEDOWN: return info.nPos + lineSize;
        case SB_PAGEUP: return info.nPos - static_cast<int>(info.nPage);
        case SB_PAGEDOWN: return info.nPos + static_cast<int>(info.nPage);
        case SB_TOP: return info.nMin;
        case SB_BOTTOM: return info.nMax;
        case SB_THUMBTRACK: return info.nTrackPos;
        default: return info.nPos;
    }
}

ScrollBox::ScrollBox(Window& parent, int contentWidth) : Panel(parent), contentWidth_(contentWidth) {}

void ScrollBox::Reveal(int left, int right) {
    ScrollTo(std::min(std::max(offset_, right - ClientRect().Width()), left));
}

Handling ScrollBox::HandleMessage(WindowMessage& message) {
    if (message.id != WM_HSCROLL) return Panel::HandleMessage(message);
    ScrollTo(ScrollTarget(Handle(), SB_HORZ, message, Scaled(16)));
    return Handling::Taken;
}

void ScrollBox::ScrollTo(int offset) {
    const int visible = ClientRect().Width();
    const int width = std::max(contentWidth_, visible);
    offset_ = std::clamp(offset, 0, width - visible);
    const SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0,
                          width - 1,   static_cast<UINT>(visible),     offset_};
    SetScrollInfo(Handle(), SB_HORZ, &info, TRUE);
    content_.SetBounds(Rect::At({-offset_, 0}, {width, ClientRect().Height()}));
}

Splitter::Splitter(Window& parent, Edge pane) : Panel(parent, 0, 0), pane_(pane) {}

Handling Splitter::HandleMessage(WindowMessage& message) {
    switch (message.id) {
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, IsLeftOrRight(pane_) ? IDC_SIZEWE : IDC_SIZENS));
            message.result = TRUE;
            return Handling::Taken;
        case WM_LBUTTONDOWN:
            grip_ = message.MousePoint();
            SetCapture(Handle());
            return Handling::Taken;
        case WM_MOUSEMOVE:
            if (GetCapture() == Handle()) {
                const Point moved = message.MousePoint() - grip_;
                const int distance = IsLeftOrRight(pane_) ? moved.x : moved.y;
                if (distance != 0) Raise(onDrag, pane_ == Edge::Left || pane_ == Edge::Top ? distance : -distance);
            }
            return Handling::Taken;
        case WM_LBUTTONUP: ReleaseCapture(); return Handling::Taken;
        default: return Panel::HandleMessage(message);
    }
}

}  // namespace sorvex::ui
