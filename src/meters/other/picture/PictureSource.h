#pragma once

#include <optional>
#include <string>

#include "engine/pictures/FilenameList.h"
#include "engine/pictures/LoadPictureThread.h"
#include "engine/pictures/SlideTimer.h"
#include "meters/other/picture/PictureMeterProperty.h"

namespace sorvex {

enum class SlideStep { Previous = -1, Same, Next };

// Chooses what a Picture meter shows (the media's cover, one file, or a folder's slides) and keeps it fitted.
class PictureSource : Pinned {
public:
    explicit PictureSource(const TPictureMeterProperty& settings) : settings_(settings) {}

    // After a change of the settings or the media. The step is taken if the folder is still the same.
    void Choose(SlideStep step);
    void LoadSlide(SlideStep step);
    bool HasSeveralSlides() const { return slides_.GetCount() > 1; }

    // Once per frame. Tells whether the bitmap has changed.
    bool Update(const PictureStyle& style, bool playing);
    const Bitmap& GetBitmap() const { return bitmap_; }

private:
    // Tells whether the path or the reach of the search has changed.
    bool UpdatePictureSource();
    int NextSlideIndex(SlideStep step) const;
    void Show(std::optional<Image> image, bool slideShow);
    bool TakePreloadedSlide(const PictureStyle& style);

    const TPictureMeterProperty& settings_;
    std::wstring path_;
    bool subFolders_ = false;
    TFilenameList slides_;
    int slideIndex_ = 0;

    bool slideShow_ = false;
    SlideTimer timer_;
    TLoadPictureThread preloader_;
    bool preloading_ = false;

    std::optional<Image> image_;  // none until the file has been read
    Bitmap bitmap_;
    std::optional<PictureStyle> drawnStyle_;  // none when the bitmap is out of date
};

}  // namespace sorvex
