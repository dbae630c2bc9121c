#pragma once

// A face file is a Windows bitmap of 8 bits with all 256 colours, plain or run-length encoded.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace sorvex {

inline constexpr int kPaletteSize = 256;
using Palette = std::array<Color, kPaletteSize>;

// A picture whose pixels are entries of a palette, top row first and without padding.
struct IndexedImage {
    Size size;
    Palette palette{};
    std::vector<std::uint8_t> indices;

    std::span<std::uint8_t> Row(int y) { return std::span(indices).subspan(RowStart(y), size.width); }
    std::span<const std::uint8_t> Row(int y) const { return std::span(indices).subspan(RowStart(y), size.width); }
    std::size_t RowStart(int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width); }
};

inline std::span<const std::uint8_t> AsBytes(std::string_view file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

// Both throw an Error unless the bytes are a whole face file.
Size MeasureFaceFile(std::span<const std::uint8_t> file);
IndexedImage DecodeFaceFile(std::span<const std::uint8_t> file);

}  // namespace sorvex
