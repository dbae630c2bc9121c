#include "platform/ui/Images.h"

#include "platform/Module.h"

namespace sorvex::ui {
namespace {

constexpr Pixel kOpaque = 0xFF000000;

Bitmap Resized(const Bitmap& picture, Size size, int mode) {
    Bitmap result(size);
    result.Stretch(result.Bounds(), picture, picture.Bounds(), size == picture.Extent() ? COLORONCOLOR : mode);
    return result;
}

UniqueGdi<HBITMAP> MakeOpaque(Bitmap picture) {
    for (Pixel& pixel : picture.Pixels().All()) pixel |= kOpaque;
    return picture.CopyToHandle();
}

}  // namespace

UniqueIcon LoadSizedIcon(HMODULE module, const wchar_t* name, int size) {
    return UniqueIcon(static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, size, size, 0)));
}

ImageList::ImageList(Size size)
    : size_(size), list_(ImageList_Create(size.width, size.height, ILC_COLOR32 | ILC_MASK, 0, 8)) {
    if (!list_) throw Error(L"Out of system resources");
}

int ImageList::AddIcon(const wchar_t* name) {
    return ImageList_AddIcon(Handle(), LoadSizedIcon(ThisModule(), name, size_.width).get());
}

int ImageList::Add(const Bitmap& picture) {
    return ImageList_Add(Handle(), MakeOpaque(Resized(picture, size_, HALFTONE)).get(), nullptr);
}

int ImageList::AddMasked(const Bitmap& picture, Color transparent) {
    Bitmap keyed = Resized(picture, size_, COLORONCOLOR);
    for (Pixel& pixel : keyed.Pixels().All()) pixel = ToColor(pixel) == transparent ? 0 : pixel | kOpaque;
    return ImageList_Add(Handle(), keyed.CopyToHandle().get(), nullptr);
}

UniqueGdi<HBITMAP> ImageList::ToMenuImage(int index) const {
    Bitmap picture(size_);
    ImageList_Draw(Handle(), index, picture.Handle(), 0, 0, ILD_NORMAL);
    return MakeOpaque(std::move(picture));
}

}  // namespace sorvex::ui
