#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <span>

namespace player {

// An off-screen picture for the effect to draw on.
class Surface {
public:
    Surface(int width, int height);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    HDC DC() const { return dc_; }
    RECT Bounds() const { return {0, 0, width_, height_}; }
    // Top row first, as 0x??RRGGBB.
    std::span<std::uint32_t> Pixels() const;
    COLORREF ColorAt(int x, int y) const { return GetPixel(dc_, x, y); }

    void SavePng(const std::filesystem::path& path) const;

private:
    int width_;
    int height_;
    void* pixels_ = nullptr;
    HBITMAP bitmap_;
    HDC dc_;
};

}  // namespace player
