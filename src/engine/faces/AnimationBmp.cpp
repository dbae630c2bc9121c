/*
 * Loads an indexed picture once, from a resource or a path, and turns its indices into pixels
 * through the palette as it stands at each drawing. A changed entry therefore shows at the next
 * Draw.
 */
#include "engine/faces/AnimationBmp.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Module.h"

namespace sorvex {
namespace {

IndexedImage LoadFaceBitmap(std::wstring name) {
    if (const auto mark = name.find(kResourceMark); mark != name.npos) {
        return DecodeFaceFile(LoadResourceBytes(name.erase(mark, kResourceMark.size()).c_str()));
    }
    if (!FileExists(name)) throw Error(L"File not found.");
    return DecodeFaceFile(AsBytes(ReadFileBytes(name)));
}

}  // namespace

// The saved palette is copied from image_ by its member initializer, so image_ must stay declared
// before it.
TAnimationBmp::TAnimationBmp(const std::wstring& name) : name_(name), image_(LoadFaceBitmap(name)) {}

void TAnimationBmp::Render(Bitmap& bitmap) const {
    // Converting the 256 entries first leaves one table lookup for each pixel.
    std::array<Pixel, kPaletteSize> pixels;
    std::ranges::transform(image_.palette, pixels.begin(), ToPixel);
    bitmap.SetSize(Extent());
    std::ranges::transform(image_.indices, bitmap.Pixels().All().begin(), [&](std::uint8_t i) { return pixels[i]; });
}

void TAnimationBmp::Draw(Canvas& canvas, Point at) const {
    Render(rendered_);
    canvas.Copy(at, rendered_, rendered_.Bounds());
}

}  // namespace sorvex
