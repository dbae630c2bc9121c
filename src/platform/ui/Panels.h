#pragma once

// Windows that hold others, or paint themselves.

#include "platform/Canvas.h"
#include "platform/ui/Dock.h"
#include "platform/ui/Window.h"

namespace sorvex::ui {

class Panel : public Window {
public:
    explicit Panel(Window& parent, DWORD style = 0, DWORD extendedStyle = WS_EX_CONTROLPARENT);

    // By its COLOR_ index. Labels and buttons within take it too.
    void SetBackground(int systemColor) { background_ = systemColor; }

protected:
    Panel(HWND owner, const Creation& creation) : Window(owner, creation) {}

    Handling HandleMessage(WindowMessage& message) override;
    // After every change of size: place the children here.
    virtual void LayOut() {}
    // All of the client area, which nothing has erased.
    virtual void Paint(Canvas& canvas);

private:
    void PaintOn(HDC dc);

    int background_ = COLOR_BTNFACE;
};

// A captioned frame around its children.
class GroupBox : public Panel {
public:
    GroupBox(Window& parent, const std::wstring& caption);

    void SetCaption(const std::wstring& caption);

protected:
    Rect Interior() const;
    // What the frame adds to the interior.
    static Size FrameExtent();
    void Paint(Canvas& canvas) override;
};

// Scrolls its content sideways when that is wider than the box.
class ScrollBox : public Panel {
public:
    ScrollBox(Window& parent, int contentWidth);

    // The parent of what scrolls. It is at least as wide as the box.
    Panel& Content() { return content_; }
    // Brings that span of the content into view.
    void Reveal(int left, int right);

protected:
    Handling HandleMessage(WindowMessage& message) override;
    void LayOut() override { ScrollTo(offset_); }

private:
    void ScrollTo(int offset);

    Panel content_{static_cast<Window&>(*this)};
    int contentWidth_;
    int offset_ = 0;
};

// Where a scroll message asks to go. `bar` is SB_HORZ or SB_VERT.
int ScrollTarget(HWND window, int bar, const WindowMessage& message, int lineSize);

// A bar that the user drags to resize the pane beside it.
class Splitter : public Panel {
public:
    // `pane` is the edge of the parent at which that pane is docked.
    Splitter(Window& parent, Edge pane);

    // With how much larger the pane should be than it is now.
    std::function<void(int growth)> onDrag;

private:
    Handling HandleMessage(WindowMessage& message) override;

    Edge pane_;
    Point grip_;
};

}  // namespace sorvex::ui
