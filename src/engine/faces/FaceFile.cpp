/*
 * Reads 8-bit bitmaps from memory into palette indices. ReadLayout checks the headers and cuts the
 * file into palette and bits; measuring stops there, while decoding goes on to copy plain rows or
 * expand run-length code. The later steps slice the data without further checks of the file's
 * size, so those in ReadLayout must come first.
 */
#include "engine/faces/FaceFile.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "platform/Error.h"

namespace sorvex {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr wchar_t kBadFile[] = L"File that cannot be handled.";
constexpr wchar_t kBadType[] = L"Bitmap type that cannot be handled.";
constexpr wchar_t kOutOfMemory[] = L"Out of Memory, FaceFile cannot loaded.";

constexpr std::size_t kPaletteBytes = kPaletteSize * sizeof(RGBQUAD);
// A few bytes of run-length code can claim any size.
constexpr std::int64_t kMaxPixels = 1 << 26;

// Palette and bits are views into the caller's bytes, which must outlive the layout.
struct Layout {
    Size size;
    bool topDown;
    bool runLengths;
    Bytes palette;
    Bytes bits;

    // Rows are counted as the file has them.
    int ImageRow(int row) const { return topDown ? row : size.height - 1 - row; }
};

// Rows in the file are padded to a multiple of 4 bytes: a width of 5 takes 8.
std::uint64_t StrideOf(std::uint64_t width) {
    return (width + 3) / 4 * 4;
}

// The file header's offset to the bits is not used: they follow the 256 colours.
Layout ReadLayout(Bytes file) {
    BITMAPINFOHEADER header;
    if (file.size() < sizeof(BITMAPFILEHEADER) + sizeof header || file[0] != 'B' || file[1] != 'M')
        throw Error(kBadFile);
    const Bytes block = file.subspan(sizeof(BITMAPFILEHEADER));
    // Copied because the bytes need not be aligned for the structure.
    std::memcpy(&header, block.data(), sizeof header);
    if (header.biBitCount != 8) throw Error(kBadType);

    const bool runLengths = header.biCompression == BI_RLE8;
    // Widened before abs, as the lowest 32-bit value has no positive counterpart in 32 bits. Its
    // height of 2147483648 is then refused below.
    const std::int64_t height = std::abs(std::int64_t{header.biHeight});
    if (header.biSize < sizeof header || header.biWidth <= 0 || height == 0 || height > INT_MAX ||
        (!runLengths && header.biCompression != BI_RGB) || header.biClrUsed > kPaletteSize) {
        throw Error(kBadFile);
    }
    const std::uint64_t bitsSize = runLengths ? header.biSizeImage : StrideOf(header.biWidth) * height;
    // The sum is formed in 64 bits and cannot wrap. Once it fits the block, both subspans below
    // are in range. The palette starts after biSize bytes, since longer headers than this one
    // exist.
    if (std::uint64_t{header.biSize} + kPaletteBytes + bitsSize > block.size()) throw Error(kBadFile);

    return {.size = {static_cast<int>(header.biWidth), static_cast<int>(height)},
            .topDown = header.biHeight < 0,
            .runLengths = runLengths,
            .palette = block.subspan(header.biSize, kPaletteBytes),
            .bits = block.subspan(header.biSize + kPaletteBytes, static_cast<std::size_t>(bitsSize))};
}

void CopyRows(const Layout& layout, IndexedImage& image) {
    const auto stride = static_cast<std::size_t>(StrideOf(layout.size.width));
    for (int row = 0; row < layout.size.height; ++row) {
        // Takes only the width and leaves the padding: with a width of 5, row 2 starts at byte 16
        // and gives 5 bytes.
        std::ranges::copy(layout.bits.subspan(row * stride, layout.size.width),
                          image.Row(layout.ImageRow(row)).begin());
    }
}

// What the code puts outside the picture is dropped, and what it skips stays entry 0.
void ExpandRunLengths(const Layout& layout, IndexedImage& image) {
    enum Escape { EndOfRow, EndOfPicture, Jump };

    Bytes code = layout.bits;
    const auto next = [&code]() -> std::uint8_t {
        // Code that breaks off reads as zeros, so a cut run still ends normally.
        if (code.empty()) return 0;
        return std::exchange(code, code.subspan(1)).front();
    };
    Point at;
    const auto put = [&](std::uint8_t index) {
        // Only x needs a test. The loop checks y before each pair of bytes, and neither a run nor
        // a literal stretch changes it.
        if (at.x < layout.size.width) image.Row(layout.ImageRow(at.y))[at.x++] = index;
    };

    while (!code.empty() && at.y < layout.size.height) {
        const int count = next();
        const std::uint8_t value = next();
        if (count > 0) {
            // The bytes 3, 7 write entry 7 three times.
            for (int i = 0; i < count; ++i) put(value);
        } else if (value == EndOfRow) {
            at = {0, at.y + 1};
        } else if (value == EndOfPicture) {
            return;
        } else if (value == Jump) {
            // The first byte moves right, the second by rows. Limiting x keeps repeated jumps from
            // adding up without bound.
            at.x = std::min(at.x + next(), layout.size.width);
            at.y += next();
        } else {
            // Literal stretches are padded to an even length: 0, 5 is followed by five entries and
            // one byte to skip.
            for (int i = 0; i < value; ++i) put(next());
            if (value % 2 != 0) next();
        }
    }
}

}  // namespace

Size MeasureFaceFile(Bytes file) {
    return ReadLayout(file).size;
}

IndexedImage DecodeFaceFile(Bytes file) {
    const Layout layout = ReadLayout(file);
    // Tested before memory is taken. A picture of 8192 by 8192 just passes; MeasureFaceFile does
    // not apply this limit.
    if (std::int64_t{layout.size.width} * layout.size.height > kMaxPixels) throw Error(kOutOfMemory);

    IndexedImage image{.size = layout.size};
    try {
        // The new elements are zero, which is what gives skipped pixels entry 0.
        image.indices.resize(image.RowStart(layout.size.height));
    } catch (const std::bad_alloc&) {
        throw Error(kOutOfMemory);
    }
    for (std::size_t i = 0; i < image.palette.size(); ++i) {
        const Bytes entry = layout.palette.subspan(i * sizeof(RGBQUAD));
        // The file stores blue, green, red and a spare byte.
        image.palette[i] = MakeColor(entry[2], entry[1], entry[0]);
    }
    layout.runLengths ? ExpandRunLengths(layout, image) : CopyRows(layout, image);
    return image;
}

}  // namespace sorvex
