#pragma once

// The picture or slide show of a preset's background or of a Picture meter.

#include <cstdint>
#include <string>

#include "foundation/settings/Setting.h"

namespace sorvex {

enum class PictureDrawType : std::uint8_t {
    Centered,  // at its own size
    Stretched,
    Fitted,         // as large as fits, keeping its aspect ratio
    CoverCentered,  // as small as leaves no gap, keeping its aspect ratio
    CoverLeftTop,
    CoverRightBottom,
};

enum class SlideOrder : std::uint8_t { Fixed, Random };

class IPropPicture : public virtual Aspect {
public:
    // A file or a folder. "%" stands for the folder of the playing media.
    const std::wstring& GetPictureFile() const { return *pictureFile_; }
    void SetPictureFile(const std::wstring& path) { pictureFile_.Set(path); }
    PictureDrawType GetPictureDrawType() const { return *pictureDrawType_; }
    void SetPictureDrawType(PictureDrawType type) { pictureDrawType_.Set(type); }
    // 0 is no slide show.
    std::uint16_t GetSlideInterval() const { return *slideInterval_; }
    void SetSlideInterval(std::uint16_t seconds) { slideInterval_.Set(seconds); }
    // The picture's opacity over the background colour.
    std::uint8_t GetBkGndBlendAlpha() const { return *bkGndBlendAlpha_; }
    void SetBkGndBlendAlpha(std::uint8_t alpha) { bkGndBlendAlpha_.Set(alpha); }
    bool GetPermitLowQuality() const { return *permitLowQuality_; }
    void SetPermitLowQuality(bool permit) { permitLowQuality_.Set(permit); }
    bool GetOmitSmallSize() const { return *omitSmallSize_; }
    void SetOmitSmallSize(bool omit) { omitSmallSize_.Set(omit); }
    bool GetSearchSubFolder() const { return *searchSubFolder_; }
    void SetSearchSubFolder(bool search) { searchSubFolder_.Set(search); }
    virtual SlideOrder GetSlideOrder() const = 0;
    virtual void SetSlideOrder(SlideOrder order) = 0;

private:
    Setting<std::wstring> pictureFile_{*this, L"PictureFile", {}};
    Setting<PictureDrawType> pictureDrawType_{*this, L"PictureDrawType", PictureDrawType::Centered};
    Setting<std::uint16_t> slideInterval_{*this, L"SlideInterval", 0};
    Setting<std::uint8_t> bkGndBlendAlpha_{*this, L"BkGndBlendAlpha", 255};
    Setting<bool> permitLowQuality_{*this, L"PermitLowQuality", false};
    Setting<bool> omitSmallSize_{*this, L"OmitSmallSize", false};
    Setting<bool> searchSubFolder_{*this, L"SearchSubFolder", true};
};

}  // namespace sorvex
