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

TAnimationBmp::TAnimationBmp(const std::wstring& name) : name_(name), image_(LoadFaceBitmap(name)) {}

TAnimationBmp::TAnimationBmp(IndexedImage image) : image_(std::move(image)) {}

void TAnimationBmp::FillPaletteColors(int start, int count, Color color) {
    for (int i = 0; i < count; ++i) SetPaletteColor(start + i, color);
}

void TAnimationBmp::Render(Bitmap& bitmap) const {
    std::array<Pixel, kPaletteSize> pixels;
    std::ranges::transform(image_.palette, pixels.begin(), ToPixel);
    bitmap.SetSize(Extent());
    std::ranges::transform(image_.indices, bitmap.Pixels().All().begin(), [&](std::uint8_t i) { return pixels[i]; });
}

void TAnimationBmp::StretchDraw(Canvas& canvas, const Rect& rect, int mode) const {
    Render(rendered_);
    canvas.Stretch(rect, rendered_, rendered_.Bounds(), mode);
}

}  // namespace sorvex
