#pragma once

#include <string>
#include <string_view>

#include "engine/faces/FaceFile.h"
#include "platform/Bitmap.h"

namespace sorvex {

// A face name that holds this names an RCDATA resource of the library; any other is a path.
inline constexpr std::wstring_view kResourceMark = L"RES:";

// A face: a palette picture that a meter animates by recolouring entries. Other entries hold its parameters.
class TAnimationBmp {
public:
    // Throws an Error when the face is missing or cannot be used.
    explicit TAnimationBmp(const std::wstring& name);

    const std::wstring& Name() const { return name_; }
    Size Extent() const { return image_.size; }
    int Width() const { return image_.size.width; }
    int Height() const { return image_.size.height; }
    const IndexedImage& Image() const { return image_; }

    // An entry as a number: red + 256 * green + 65536 * blue. Outside the palette both read 0 and nothing is written.
    int GetFaceValue(int index) const { return static_cast<int>(GetPaletteColor(index)); }
    Color GetPaletteColor(int index) const { return IsEntry(index) ? image_.palette[index] : kBlack; }
    void SetPaletteColor(int index, Color color) {
        if (IsEntry(index)) image_.palette[index] = color & kRgbMask;
    }

    // The colours that the face was loaded with.
    void RestorePalette() { image_.palette = savedPalette_; }
    const Palette& SavedPalette() const { return savedPalette_; }

    // Gives the bitmap the face's size and its pixels in the present colours.
    void Render(Bitmap& bitmap) const;
    // At its own size, and within the canvas's clip.
    void Draw(Canvas& canvas, Point at) const;

private:
    static bool IsEntry(int index) { return index >= 0 && index < kPaletteSize; }

    std::wstring name_;
    IndexedImage image_;
    Palette savedPalette_ = image_.palette;
    mutable Bitmap rendered_;
};

}  // namespace sorvex
