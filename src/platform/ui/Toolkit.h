#pragma once

#include <windows.h>

#include "platform/Canvas.h"
#include "platform/Handles.h"
#include "platform/Scope.h"

namespace sorvex::ui {

// A window class of this library, for as long as the object lives.
class WindowClass : Pinned {
public:
    explicit WindowClass(const wchar_t* name);
    ~WindowClass();

private:
    const wchar_t* name_;
    bool registered_;
};

// Makes the library's own manifest, and with it version 6 of the common controls, apply whatever the host's says.
class ManifestScope : Pinned {
public:
    ManifestScope();
    ~ManifestScope();

private:
    HANDLE context_;
    ULONG_PTR cookie_ = 0;
};

inline constexpr wchar_t kPanelClass[] = L"SorvexPanel";

// What all windows share. It must outlive them, and leaves nothing behind.
class Toolkit : Pinned {
public:
    explicit Toolkit(Font font = {});

    static const Font& GetFont() { return current_->font_; }
    static HFONT GetFontHandle() { return current_->fontHandle_.get(); }

private:
    static inline constinit const Toolkit* current_ = nullptr;

    ManifestScope manifest_;
    WindowClass panelClass_{kPanelClass};
    Font font_;
    UniqueGdi<HFONT> fontHandle_;
    ScopedValue<const Toolkit*> published_{current_, this};
};

int ScreenDpi();
// A length given for 96 dots per inch, in the screen's pixels.
int Scaled(int length);
inline Size Scaled(Size size) {
    return {Scaled(size.width), Scaled(size.height)};
}

// By its COLOR_ index.
inline Color SystemColor(int index) {
    return GetSysColor(index);
}

inline bool IsKeyDown(int key) {
    return GetKeyState(key) < 0;
}

void ShowError(HWND owner, const std::wstring& message);

// Draws a part of the visual style. False when no style is active, and the caller must draw the classic look.
bool DrawThemed(Canvas& canvas, const wchar_t* themeClass, int part, int state, const Rect& rect);

}  // namespace sorvex::ui
