#pragma once

#include <cstddef>
#include <span>

#include "platform/Canvas.h"

namespace sorvex {

// Direct access to a bitmap's pixels, top row first. It is valid until GDI next draws on the bitmap,
// and knows nothing of the clip.
template <class P>
class BasicPixelView {
public:
    BasicPixelView(P* pixels, Size size) : pixels_(pixels), size_(size) {}

    Size Extent() const { return size_; }
    std::span<P> All() const { return {pixels_, Offset(size_.height)}; }
    std::span<P> Row(int y) const { return All().subspan(Offset(y), static_cast<std::size_t>(size_.width)); }
    // Row y of a rectangle that lies inside the bitmap.
    std::span<P> Row(int y, const Rect& within) const { return Row(y).subspan(within.left, within.Width()); }
    P& operator[](Point point) const { return Row(point.y)[static_cast<std::size_t>(point.x)]; }

private:
    std::size_t Offset(int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width); }

    P* pixels_;
    Size size_;
};
using PixelView = BasicPixelView<Pixel>;
using ConstPixelView = BasicPixelView<const Pixel>;

// A 32-bit DIB section that is its own canvas.
class Bitmap : public Canvas {
public:
    Bitmap() = default;
    explicit Bitmap(Size size) { SetSize(size); }

    // An RT_BITMAP resource of this library, of any depth.
    static Bitmap FromResource(const wchar_t* name);
    // An RCDATA resource that holds a 32-bit bitmap file, alpha included.
    static Bitmap FromAlphaResource(const wchar_t* name);

    // Another size starts out black and unclipped; the same size changes nothing.
    void SetSize(Size size);

    Size Extent() const { return size_; }
    int Width() const { return size_.width; }
    int Height() const { return size_.height; }
    Rect Bounds() const { return Rect::Of(size_); }
    bool IsEmpty() const { return size_.IsEmpty(); }

    PixelView Pixels();
    ConstPixelView Pixels() const;

    // A copy that is selected into no context, as menus and image lists want it.
    UniqueGdi<HBITMAP> CopyToHandle() const;

private:
    Size size_;
    Pixel* pixels_ = nullptr;
};

}  // namespace sorvex
