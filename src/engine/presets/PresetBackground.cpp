/*
 * Paints the colour or picture behind a preset's meters, composing a picture only when the
 * target's size differs from the one last composed for. ApplyProperty settles the source, while
 * MediaChanged and AdvanceSlideShow merely empty composedFor_, so that the next Paint composes
 * anew. For timed slides, Compose also starts loading the slide after this one.
 */
#include "engine/presets/PresetBackground.h"

#include "foundation/Library.h"
#include "foundation/SorvexInformation.h"
#include "platform/Files.h"

namespace sorvex {

void PresetBackground::ApplyProperty() {
    Source source{ResolvePicturePath(settings_.GetPictureFile()),
                  settings_.GetPictureDrawType(),
                  settings_.GetBackgroundColor(),
                  settings_.GetBkGndBlendAlpha(),
                  settings_.GetSearchSubFolder(),
                  settings_.GetSlideInterval()};
    if (source == source_) return;

    Release();
    source_.reset();
    slides_ = {};
    if (source.path.empty() || source.blendAlpha == 0) return;
    if (FolderExists(source.path)) {
        slides_ = TFilenameList(source.path, {source.subFolders && !InEditor, settings_.GetOmitSmallSize()});
    }
    // Zero keeps AdvanceSlideShow and the preloading in Compose from running for a single picture,
    // as there is no list to draw the next one from.
    if (slides_.IsEmpty()) source.slideInterval = 0;
    if (!slides_.IsEmpty() || FileExists(source.path)) source_ = std::move(source);
}

void PresetBackground::MediaChanged() {
    // A filled slide list implies a source, since ApplyProperty sets and clears both together.
    // Slides with an interval ignore the media.
    if (!slides_.IsEmpty() && source_->slideInterval == 0) composedFor_ = {};
}

bool PresetBackground::AdvanceSlideShow() {
    if (!source_ || source_->slideInterval == 0 || !timer_.Tick()) return false;
    composedFor_ = {};
    return true;
}

void PresetBackground::Paint(Bitmap& target) {
    // The size is recorded before composing, so a picture that fails is tried and reported once,
    // not in every frame.
    if (source_ && std::exchange(composedFor_, target.Extent()) != target.Extent()) {
        Attempt([&] { Compose(target.Extent()); }, TSorvexInformation::ReportError);
    }
    if (bitmap_ && bitmap_->Extent() == target.Extent()) {
        target.Copy({}, *bitmap_, bitmap_->Bounds());
    } else {
        target.FillRect(target.Bounds(), settings_.GetBackgroundColor());
    }
}

void PresetBackground::Release() {
    preloader_.Clear();
    bitmap_.reset();
    composedFor_ = {};
}

void PresetBackground::Compose(Size size) {
    timer_.Continue(source_->slideInterval);
    const auto style = PictureStyle::Of(settings_, size, settings_.GetBackgroundColor());
    bitmap_ = preloader_.ExtractBitmap(style);
    if (!bitmap_) {
        const Image image = Image::FromFile(slides_.IsEmpty() ? source_->path : slides_.GetRandomFileName());
        DrawPicture(bitmap_.emplace(), image, style);
    }
    if (source_->slideInterval > 0) preloader_.StartLoad(slides_.GetRandomFileName(), style);
}

}  // namespace sorvex
