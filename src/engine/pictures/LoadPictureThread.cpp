/*
 * Draws one picture on a worker thread and hands the finished bitmap to the owner, with joining as
 * the only synchronisation.
 */
#include "engine/pictures/LoadPictureThread.h"

#include <utility>

#include "platform/FloatingPoint.h"

namespace sorvex {

void TLoadPictureThread::StartLoad(std::wstring fileName, const PictureStyle& style, int index) {
    // Joins the previous worker first, since it may still be using style_ and bitmap_.
    Clear();
    style_ = style;
    index_ = index;
    // Made here, since a memory context does not outlive the thread that created it.
    bitmap_.emplace(style.BitmapSize());
    worker_ = std::jthread([this, fileName = std::move(fileName)] {
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
        const FloatingPointScope floatingPoint;
        Attempt([&] {
            const Image image = Image::FromFile(fileName);
            DrawPicture(*bitmap_, image, style_);
            // GDI batches calls per thread, so this thread must flush its own.
            GdiFlush();
            // Set last, so an exception on the way leaves it false.
            loaded_ = !image.IsEmpty();
        });
    });
}

std::optional<Bitmap> TLoadPictureThread::ExtractBitmap(const PictureStyle& style) {
    // Another style returns without waiting, and the load goes on.
    if (style != style_) return std::nullopt;
    // Assigning an empty jthread joins the old one; only then may loaded_ and bitmap_ be read.
    worker_ = {};
    return std::exchange(loaded_, false) ? std::exchange(bitmap_, std::nullopt) : std::nullopt;
}

void TLoadPictureThread::Clear() {
    worker_ = {};
    loaded_ = false;
    bitmap_.reset();
}

}  // namespace sorvex
