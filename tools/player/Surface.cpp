/*
 * Provides a 32-bit picture in memory that GDI draws into through a device context and that can be
 * read as pixels or saved as PNG. The device context and the span of pixels are valid as long as
 * the surface lives.
 */
#include "Surface.h"

#include <objidl.h>

#include <gdiplus.h>

#include <stdexcept>

namespace player {

Surface::Surface(int width, int height) : width_(width), height_(height) {
    // The negative height puts the top row first in memory.
    const BITMAPINFO info{.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels_, nullptr, 0);
    if (!bitmap_) throw std::runtime_error("a picture of that size cannot be made");
    dc_ = CreateCompatibleDC(nullptr);
    SelectObject(dc_, bitmap_);
}

Surface::~Surface() {
    // The context goes first, as a bitmap cannot be deleted while it is selected.
    DeleteDC(dc_);
    DeleteObject(bitmap_);
}

std::span<std::uint32_t> Surface::Pixels() const {
    // GDI may batch its drawing, so it is finished before the memory is read directly.
    GdiFlush();
    return {static_cast<std::uint32_t*>(pixels_), static_cast<std::size_t>(width_) * height_};
}

void Surface::SavePng(const std::filesystem::path& path) const {
    constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    // The bitmap is a temporary that dies with this statement, before GDI+ is shut down.
    const Gdiplus::Status status =
        Gdiplus::Bitmap(width_, height_, width_ * 4, PixelFormat32bppRGB, reinterpret_cast<BYTE*>(Pixels().data()))
            .Save(path.c_str(), &kPngEncoder, nullptr);
    Gdiplus::GdiplusShutdown(token);
    if (status != Gdiplus::Ok) throw std::runtime_error("the picture could not be written");
}

}  // namespace player
