#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "platform/Bitmap.h"
#include "platform/Handles.h"

namespace sorvex::ui {

using UniqueIcon = Unique<HICON, DestroyIcon>;

// An icon resource, at that width and height; null if the module has none of that name.
UniqueIcon LoadSizedIcon(HMODULE module, const wchar_t* name, int size);

// Pictures of one size, for trees and lists. Adding one gives its index.
class ImageList {
public:
    explicit ImageList(Size size);

    HIMAGELIST Handle() const { return list_.get(); }
    Size Extent() const { return size_; }

    // An icon resource of this library.
    int AddIcon(const wchar_t* name);
    // Both stretch the picture to the list's size.
    int Add(const Bitmap& picture);
    int AddMasked(const Bitmap& picture, Color transparent);
    // Makes that picture the mark that list items can carry.
    void SetOverlay(int index) { ImageList_SetOverlayImage(Handle(), index, 1); }

    UniqueIcon ToIcon(int index) const { return UniqueIcon(ImageList_GetIcon(Handle(), index, ILD_NORMAL)); }
    // As a menu item takes it.
    UniqueGdi<HBITMAP> ToMenuImage(int index) const;

private:
    Size size_;
    Unique<HIMAGELIST, ImageList_Destroy> list_;
};

}  // namespace sorvex::ui
