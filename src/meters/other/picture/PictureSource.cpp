/*
 * Picks the picture to show and keeps a bitmap of it drawn in the wanted style. Choose and
 * LoadSlide settle the source and hand over to Show, which marks the bitmap as out of date; a file
 * or slide is then read and drawn by the next Update. While a slide show runs, Update also has the
 * following slide preloaded, and takes it over when the timer ticks.
 */
#include "meters/other/picture/PictureSource.h"

#include "foundation/Library.h"
#include "foundation/MediaInformation.h"
#include "foundation/Random.h"
#include "meters/other/picture/Cover.h"
#include "platform/Files.h"

namespace sorvex {

void PictureSource::Choose(SlideStep step) {
    // A new folder begins at index 0, and in a fixed order a step from there would pass over its
    // first slide.
    if (UpdatePictureSource()) step = SlideStep::Same;
    const auto cover = settings_.GetBoolValue(Option::PrecedenceShow)
                           ? LoadCover(TMediaInformation::GetSourceURL(), settings_.GetPrecedenceFile())
                           : std::nullopt;
    cover ? Show(cover, false) : LoadSlide(step);
}

void PictureSource::LoadSlide(SlideStep step) {
    slideIndex_ = NextSlideIndex(step);
    timer_.Start(settings_.GetSlideInterval());
    Show(std::nullopt, settings_.GetSlideInterval() > 0 && HasSeveralSlides() && !InEditor);
}

bool PictureSource::Update(const PictureStyle& style, bool playing) {
    bool changed = false;
    if (slideShow_ && playing && timer_.Tick()) {
        changed = TakePreloadedSlide(style);
        // LoadSlide clears drawnStyle_, so the block below still draws the new slide in this
        // frame.
        if (!changed) LoadSlide(SlideStep::Next);
    }
    if (drawnStyle_ != style) {
        if (!image_) image_ = Image::FromFile(slides_.IsEmpty() ? path_ : slides_.GetFileName(slideIndex_));
        DrawPicture(bitmap_, *image_, style);
        drawnStyle_ = style;
        changed = true;
    }
    if (slideShow_ && !std::exchange(preloading_, true)) {
        const int next = NextSlideIndex(SlideStep::Next);
        preloader_.StartLoad(slides_.GetFileName(next), style, next);
    }
    return changed;
}

bool PictureSource::UpdatePictureSource() {
    const std::wstring path = ResolvePicturePath(settings_.GetPictureFile());
    if (path == path_ && settings_.GetSearchSubFolder() == subFolders_) return false;
    path_ = path;
    subFolders_ = settings_.GetSearchSubFolder();
    slides_ = FolderExists(path_) ? TFilenameList(path_, {subFolders_ && !InEditor, settings_.GetOmitSmallSize()})
                                  : TFilenameList();
    slideIndex_ = 0;
    return true;
}

int PictureSource::NextSlideIndex(SlideStep step) const {
    const int count = slides_.GetCount();
    // An empty list must leave here, since the remainder below would divide by zero.
    if (count == 0 || settings_.GetSlideOrder() == SlideOrder::Random) return Random(count);
    // Adding the count keeps a step back from going negative: with 5 slides, Previous from 0 gives
    // (0 - 1 + 5) % 5 = 4.
    return (slideIndex_ + static_cast<int>(step) + count) % count;
}

void PictureSource::Show(std::optional<Image> image, bool slideShow) {
    image_ = std::move(image);
    drawnStyle_.reset();
    slideShow_ = slideShow;
    preloader_.Clear();
    preloading_ = false;
}

bool PictureSource::TakePreloadedSlide(const PictureStyle& style) {
    std::optional<Bitmap> preloaded = preloader_.ExtractBitmap(style);
    if (!preloaded) return false;
    Show(std::nullopt, true);
    bitmap_ = std::move(*preloaded);
    // Show has just reset the style; if it stayed empty, Update would draw the slide again from
    // its file.
    drawnStyle_ = style;
    slideIndex_ = preloader_.GetIndex();
    timer_.Continue(settings_.GetSlideInterval());
    return true;
}

}  // namespace sorvex
