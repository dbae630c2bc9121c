#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Canvas.h"

namespace sorvex {

// A picture in any format that GDI+ reads. It must be gone before the GdiPlusScope is.
// One that could not be read is empty and draws nothing.
class Image {
public:
    Image() = default;

    // The file is not kept open.
    static Image FromFile(const std::wstring& path);
    static Image FromBytes(std::string_view bytes);

    Size Extent() const { return size_; }
    bool IsEmpty() const { return size_.IsEmpty(); }

    // Of the same size, but made faster and at a lower quality.
    Image Thumbnail() const;
    void Draw(Canvas& canvas, const Rect& to) const;

private:
    struct Native;

    explicit Image(std::shared_ptr<Native> native);

    std::shared_ptr<Native> native_;
    Size size_;
};

}  // namespace sorvex
