#pragma once

#include <optional>
#include <string>

#include "engine/pictures/FilenameList.h"
#include "engine/pictures/LoadPictureThread.h"
#include "engine/pictures/SlideTimer.h"
#include "engine/presets/PresetProperty.h"

namespace sorvex {

// What lies behind a preset's meters: its colour, and over that one picture or the pictures of a folder, which
// change with the media or by time. A picture is loaded when it is first painted, and not again at that size.
class PresetBackground : Pinned {
public:
    explicit PresetBackground(const TPresetProperty& settings) : settings_(settings) {}

    void ApplyProperty();
    void MediaChanged();
    // Once per frame of playing time. Tells whether the next slide is due.
    bool AdvanceSlideShow();
    // All of the target, within its clip.
    void Paint(Bitmap& target);
    // Frees the pictures, while the preset is not shown.
    void Release();

private:
    struct Source {
        std::wstring path;
        PictureDrawType drawType{};
        Color backColor = kBlack;
        std::uint8_t blendAlpha = 0;
        bool subFolders = false;
        int slideInterval = 0;  // seconds

        friend bool operator==(const Source&, const Source&) = default;
    };

    void Compose(Size size);

    const TPresetProperty& settings_;
    std::optional<Source> source_;  // none while there is no picture to show
    TFilenameList slides_;
    SlideTimer timer_;
    TLoadPictureThread preloader_;
    Size composedFor_;              // empty when a new picture is due
    std::optional<Bitmap> bitmap_;  // none if composing failed
};

}  // namespace sorvex
