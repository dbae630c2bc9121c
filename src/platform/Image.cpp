#include "platform/Image.h"

#include <objidl.h>

#include <gdiplus.h>

#include "platform/Com.h"
#include "platform/Files.h"

namespace sorvex {

struct Image::Native {
    ComPtr<IStream> stream;  // GDI+ decodes from it for as long as the image lives
    std::unique_ptr<Gdiplus::Image> image;
};

Image::Image(std::shared_ptr<Native> native) {
    Gdiplus::Image* image = native->image.get();
    if (!image || image->GetLastStatus() != Gdiplus::Ok) return;
    size_ = {static_cast<int>(image->GetWidth()), static_cast<int>(image->GetHeight())};
    native_ = std::move(native);
}

Image Image::FromFile(const std::wstring& path) {
    constexpr std::size_t kLargestFile = std::size_t{512} << 20;
    if (!FileExists(path)) return {};
    return Guard(Image(), [&] { return FromBytes(ReadFileBytes(path, kLargestFile)); });
}

Image Image::FromBytes(std::string_view bytes) {
    auto native = std::make_shared<Native>();
    if (bytes.empty() || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &native->stream)) ||
        FAILED(native->stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr)) ||
        FAILED(native->stream->Seek({}, STREAM_SEEK_SET, nullptr)))
        return {};
    native->image.reset(Gdiplus::Image::FromStream(native->stream.Get()));
    return Image(std::move(native));
}

Image Image::Thumbnail() const {
    if (IsEmpty()) return {};
    auto native = std::make_shared<Native>();
    native->image.reset(native_->image->GetThumbnailImage(size_.width, size_.height, nullptr, nullptr));
    const Image thumbnail(std::move(native));
    return thumbnail.IsEmpty() ? *this : thumbnail;
}

void Image::Draw(Canvas& canvas, const Rect& to) const {
    if (IsEmpty() || to.IsEmpty()) return;
    Gdiplus::Graphics graphics(canvas.Handle());
    Gdiplus::Image* image = native_->image.get();
    const Gdiplus::Rect place(to.left, to.top, to.Width(), to.Height());
    if (image->GetType() == Gdiplus::ImageTypeMetafile || to.Extent() == size_) {
        graphics.DrawImage(image, place);
        return;
    }
    // Mirroring what lies beyond the edges keeps them from fading out.
    Gdiplus::ImageAttributes edges;
    edges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics.DrawImage(image, place, 0, 0, size_.width, size_.height, Gdiplus::UnitPixel, &edges);
}

}  // namespace sorvex
