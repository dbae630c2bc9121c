#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/EnumSet.h"
#include "platform/Geometry.h"
#include "platform/Region.h"
#include "platform/Scope.h"

namespace sorvex {

// In the order of GDI's PS_ styles.
enum class PenStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

// The hatches are in the order of GDI's HS_ styles.
enum class BrushStyle : std::uint8_t { Solid, Clear, Horizontal, Vertical, Falling, Rising, Cross, DiagonalCross };

// With flat or square ends a pen has mitred joins, keeps its dashes at any width and can be hatched.
enum class PenEnds : std::uint8_t { Round, Flat, Square };

struct Pen {
    Color color = kBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenEnds ends = PenEnds::Round;
    BrushStyle pattern = BrushStyle::Solid;  // anything but a hatch is solid

    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    Color color = kWhite;
    BrushStyle style = BrushStyle::Solid;

    friend bool operator==(const Brush&, const Brush&) = default;
};

enum class FontStyle { Bold, Italic, Underline, StrikeOut };
using FontStyles = EnumSet<FontStyle, std::uint8_t>;

// The face name that stands for the system's user-interface font.
inline constexpr wchar_t kDefaultFontName[] = L"Default";

struct Font {
    std::wstring name = kDefaultFontName;
    int size = 9;  // points
    FontStyles style;
    int escapement = 0;  // tenths of a degree, counter-clockwise

    friend bool operator==(const Font&, const Font&) = default;
};

UniqueGdi<HFONT> CreateGdiFont(const Font& font, int dpi);

// Draws on a device context. It keeps pen, brush, font, pen position and clip until they are changed, and reuses
// its GDI objects, so switching between a few tools in every frame creates none.
class Canvas {
public:
    HDC Handle() const { return dc_; }

    const Pen& GetPen() const { return pen_; }
    void SetPen(const Pen& pen);
    // A solid brush also puts its colour behind text; with any other, text is transparent.
    const Brush& GetBrush() const { return brush_; }
    void SetBrush(const Brush& brush);
    void SetBrushColor(Color color) { SetBrush({color}); }
    void SetBrushClear() { SetBrush({brush_.color, BrushStyle::Clear}); }
    void SetFont(const Font& font);
    Color GetTextColor() const { return ::GetTextColor(dc_); }
    void SetTextColor(Color color) { ::SetTextColor(dc_, color & kRgbMask); }

    void SetClip(const Region& region) { SelectClipRgn(dc_, region.Handle()); }
    void ClearClip() { SelectClipRgn(dc_, nullptr); }
    void IntersectClip(const Rect& r) { IntersectClipRect(dc_, r.left, r.top, r.right, r.bottom); }
    void ExcludeClip(const Rect& r) { ExcludeClipRect(dc_, r.left, r.top, r.right, r.bottom); }

    // With the brush.
    void FillRect(const Rect& rect);
    // With a solid colour; the brush stays as it is.
    void FillRect(const Rect& rect, Color color);

    void MoveTo(Point point) { MoveToEx(dc_, point.x, point.y, nullptr); }
    void LineTo(Point point) { ::LineTo(dc_, point.x, point.y); }
    void DrawLine(Point from, Point to) { MoveTo(from), LineTo(to); }
    void DrawLines(std::span<const Line> lines);
    void Polyline(std::span<const Point> points);
    void Polygon(std::span<const Point> points);
    void Rectangle(const Rect& r) { ::Rectangle(dc_, r.left, r.top, r.right, r.bottom); }
    void Ellipse(const Rect& r) { ::Ellipse(dc_, r.left, r.top, r.right, r.bottom); }
    void RoundRect(const Rect& r, int corner) { ::RoundRect(dc_, r.left, r.top, r.right, r.bottom, corner, corner); }
    // Counter-clockwise, between the rays from the centre through the two points.
    void Arc(const Rect& r, Point from, Point to) {
        ::Arc(dc_, r.left, r.top, r.right, r.bottom, from.x, from.y, to.x, to.y);
    }

    Size TextExtent(std::wstring_view text) const;
    void TextAt(Point point, std::wstring_view text);
    // These two take DT_ flags. The second gives the rectangle that the text would fill.
    void TextIn(const Rect& rect, std::wstring_view text, UINT flags);
    Rect TextBounds(const Rect& rect, std::wstring_view text, UINT flags) const;

    void Copy(Point to, const Canvas& source, const Rect& from, DWORD operation = SRCCOPY);
    // The mode is HALFTONE or COLORONCOLOR.
    void Stretch(const Rect& to, const Canvas& source, const Rect& from, int mode = COLORONCOLOR);
    // The source holds premultiplied alpha.
    void DrawWithAlpha(Point to, const Canvas& source, const Rect& from);

protected:
    // With a memory context of its own, or on another's.
    Canvas();
    explicit Canvas(HDC dc);
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;
    ~Canvas();

    void SelectInitialTools();

    // Makes the memory context draw on the bitmap, which it then owns.
    void Attach(UniqueGdi<HBITMAP> bitmap);

private:
    class Tools;

    Tools& GetTools();

    HDC dc_ = nullptr;
    std::unique_ptr<Tools> tools_;
    Pen pen_;
    Brush brush_;
};

// Restores a context's clip, modes and selected objects when the scope ends. Inside the scope a canvas's pen,
// brush and font must not be set, since it would not learn of their restoration.
class [[nodiscard]] SavedDC : Pinned {
public:
    explicit SavedDC(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    ~SavedDC() { RestoreDC(dc_, state_); }

private:
    HDC dc_;
    int state_;
};

// A canvas on somebody else's context, which gets it back in the state in which it was.
class BorrowedCanvas final : public Canvas {
public:
    explicit BorrowedCanvas(HDC dc) : Canvas(dc), saved_(dc) { SelectInitialTools(); }

private:
    SavedDC saved_;
};

// The device context of a window's client area, for the scope.
class [[nodiscard]] WindowDC : Pinned {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDC() {
        if (dc_) ReleaseDC(window_, dc_);
    }

    HDC Handle() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

}  // namespace sorvex
