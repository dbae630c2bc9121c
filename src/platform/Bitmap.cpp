/*
 * Lets GDI calls and direct pixel access share one image by drawing on a DIB section. Resizing
 * replaces the section and with it the pixel pointer, so a view taken before SetSize must not be
 * used after a change of size. Pixels flushes GDI first, since drawing calls may still be queued.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/Module.h"

namespace sorvex {
namespace {

BITMAPINFO TopDownInfo(Size size) {
    return {.bmiHeader = {sizeof(BITMAPINFOHEADER), size.width, -size.height, 1, 32, BI_RGB}};
}

UniqueGdi<HBITMAP> CreateSection(Size size, Pixel*& pixels) {
    // CreateDIBSection fails for a width or height of 0, so the section gets at least one pixel
    // each way, while size_ keeps the 0.
    const BITMAPINFO info = TopDownInfo({std::max(size.width, 1), std::max(size.height, 1)});
    void* bits = nullptr;
    auto section = OwnGdi(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    pixels = static_cast<Pixel*>(bits);
    return section;
}

}  // namespace

Bitmap Bitmap::FromResource(const wchar_t* name) {
    const auto image =
        OwnGdi(static_cast<HBITMAP>(LoadImageW(ThisModule(), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP header{};
    GetObjectW(image.get(), sizeof header, &header);

    Bitmap bitmap({static_cast<int>(header.bmWidth), static_cast<int>(header.bmHeight)});
    BITMAPINFO info = TopDownInfo(bitmap.size_);
    GetDIBits(bitmap.Handle(), image.get(), 0, bitmap.Height(), bitmap.pixels_, &info, DIB_RGB_COLORS);
    return bitmap;
}

Bitmap Bitmap::FromAlphaResource(const wchar_t* name) {
    const auto file = LoadResourceBytes(name);
    BITMAPFILEHEADER fileHeader;
    BITMAPINFOHEADER header;
    std::memcpy(&fileHeader, file.data(), sizeof fileHeader);
    std::memcpy(&header, file.data() + sizeof fileHeader, sizeof header);

    Bitmap bitmap({static_cast<int>(header.biWidth), static_cast<int>(header.biHeight)});
    const PixelView pixels = bitmap.Pixels();
    const std::uint8_t* source = file.data() + fileHeader.bfOffBits;
    // Such files store the bottom row first, so reading starts with the last row here. Rows of
    // 32-bit pixels need no padding, so they can be copied whole.
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        const auto row = pixels.Row(y);
        std::memcpy(row.data(), source, row.size_bytes());
        source += row.size_bytes();
    }
    return bitmap;
}

void Bitmap::SetSize(Size size) {
    size = {std::max(size.width, 0), std::max(size.height, 0)};
    if (size == size_) return;
    Attach(CreateSection(size, pixels_));
    size_ = size;
    ClearClip();
}

PixelView Bitmap::Pixels() {
    GdiFlush();
    return {pixels_, size_};
}

ConstPixelView Bitmap::Pixels() const {
    GdiFlush();
    return {pixels_, size_};
}

UniqueGdi<HBITMAP> Bitmap::CopyToHandle() const {
    Pixel* pixels = nullptr;
    auto copy = CreateSection(size_, pixels);
    std::ranges::copy(Pixels().All(), pixels);
    return copy;
}

}  // namespace sorvex
