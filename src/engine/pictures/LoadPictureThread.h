#pragma once

#include <optional>
#include <string>
#include <thread>

#include "engine/pictures/PictureFitting.h"

namespace sorvex {

// Prepares the next slide in the background. Each load has a thread that ends with it, and the owner touches the
// result only after joining that thread, so there is no wake-up to miss and nothing idles between slides.
class TLoadPictureThread : Pinned {
public:
    // Waits for the load before, and drops its result. The index is only kept for the owner.
    void StartLoad(std::wstring fileName, const PictureStyle& style, int index = 0);
    int GetIndex() const { return index_; }

    // Waits for the load and gives its result away. Nothing if it was asked for in another style, or failed.
    std::optional<Bitmap> ExtractBitmap(const PictureStyle& style);
    // Waits for the load, and drops its result.
    void Clear();

private:
    PictureStyle style_;
    int index_ = 0;
    std::optional<Bitmap> bitmap_;
    bool loaded_ = false;
    std::jthread worker_;  // last, so that it is joined first
};

}  // namespace sorvex
