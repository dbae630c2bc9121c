/*
 * Holds the settings of the Picture meter: what turns the picture and by how much, which cover
 * files to look for, and the order of the slides. Each group is an interface of its own, so that
 * code such as PictureRotation can depend on just the part it reads. TPictureMeterProperty joins
 * them into the one object that the meter owns settings through.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/aspects/LevelAspects.h"
#include "foundation/aspects/PictureAspect.h"
#include "foundation/settings/MeterProperty.h"

namespace sorvex {

// What turns the picture.
enum class ResolveType : std::uint8_t {
    // The picture stays upright, whatever the corners are set to. The rotation menu counts through
    // the values from here to RemainingTime, so a new one in between needs a caption at the same
    // place there.
    None,
    // Uses a swing of 0, so the begin corner alone is the angle.
    Manual,
    // Takes the whole angle from the linked tilt scale; neither corner counts.
    VUTilt,
    Peak,
    VU,
    Frequency,
    ElapsedTime,
    // Runs backwards, from full swing at the start of the media to the begin corner at its end.
    RemainingTime,
    Information,  // offered in debug mode only
};

// In the order of TLevels' channels.
enum class RotationChannel : std::uint8_t { Left, Right, Both };

// The rotation settings. Most matter only for certain kinds of rotation: the frequency for
// Frequency, the sensitivity and the 0 VU level for VU, the information text and its range for
// Information.
class IPropPictureRevolveInfo : public virtual Aspect {
public:
    ResolveType GetResolveType() const { return *resolveType_; }
    void SetResolveType(ResolveType type) { resolveType_.Set(type); }
    // Clockwise: the angle at the zero of what turns the picture, and what its full scale adds.
    int GetBeginCorner() const { return *beginCorner_; }
    void SetBeginCorner(int degrees) { beginCorner_.Set(degrees); }
    // With a begin corner of 10 and a swing of 90, a quantity at half scale gives 10 + 0.5 * 90 =
    // 55 degrees. A negative swing turns the other way.
    int GetSwingCorner() const { return *swingCorner_; }
    void SetSwingCorner(int degrees) { swingCorner_.Set(degrees); }
    std::uint16_t GetFrequency() const { return *frequency_; }
    void SetFrequency(std::uint16_t hertz) { frequency_.Set(hertz); }
    VUSensitivity GetVUSensitivity() const { return *vuSensitivity_; }
    void SetVUSensitivity(VUSensitivity sensitivity) { vuSensitivity_.Set(sensitivity); }
    // The full swing lies 4 dB above this level, as PictureRotation::ApplyProperty adds them.
    Extended GetDBFSAt0VU() const { return *dbfsAt0VU_; }
    void SetDBFSAt0VU(Extended dbfs) { dbfsAt0VU_.Set(dbfs); }
    // The set id of the tilt scale that the picture follows.
    const std::wstring& GetCorrespondVUTiltScale() const { return *correspondVUTiltScale_; }
    void SetCorrespondVUTiltScale(const std::wstring& setId) { correspondVUTiltScale_.Set(setId); }
    // Counts for the peak, VU and frequency rotations. A stored value outside the enumeration is
    // read as Both.
    RotationChannel GetChannel() const { return *channel_; }
    void SetChannel(RotationChannel channel) { channel_.Set(channel); }
    // An information format whose text is a number, and that number's range.
    const std::wstring& GetInfoString() const { return *infoString_; }
    void SetInfoString(const std::wstring& format) { infoString_.Set(format); }
    // Values outside the range are held at its ends. If both ends are equal there is no scale to
    // measure by, and the picture stays upright.
    Extended GetInfoValueRangeBegin() const { return *infoValueRangeBegin_; }
    void SetInfoValueRangeBegin(Extended value) { infoValueRangeBegin_.Set(value); }
    Extended GetInfoValueRangeEnd() const { return *infoValueRangeEnd_; }
    void SetInfoValueRangeEnd(Extended value) { infoValueRangeEnd_.Set(value); }

private:
    Setting<std::wstring> correspondVUTiltScale_{*this, L"CorrespondVUTiltScale", {}};
    Setting<ResolveType> resolveType_{*this, L"ResolveType", ResolveType::None};
    Setting<int> beginCorner_{*this, L"BeginCorner", 0};
    // Together with the begin corner of 0, full scale turns the picture a quarter clockwise.
    Setting<int> swingCorner_{*this, L"SwingCorner", 90};
    Setting<std::uint16_t> frequency_{*this, L"Frequency", 60};
    Setting<VUSensitivity> vuSensitivity_{*this, L"VU Sensitivity", VUSensitivity::Normal};
    Setting<Extended> dbfsAt0VU_{*this, L"dBFS at 0VU", kDefaultDBFSAt0VU};
    Setting<RotationChannel> channel_{*this, L"Channel", RotationChannel::Both};
    Setting<std::wstring> infoString_{*this, L"InfoString", {}};
    // Both ends default to 0, so the Information rotation has no effect until a range is set.
    Setting<Extended> infoValueRangeBegin_{*this, L"InfoValueRange Begin", 0};
    Setting<Extended> infoValueRangeEnd_{*this, L"InfoValueRange End", 0};
};

// The order of the names is their precedence, and an embedded cover goes before them all.
class IPropPrecedencePicture : public virtual Aspect {
public:
    // The names of cover files, parted by ";". "%" stands for the media file's name without its extension.
    const std::wstring& GetPrecedenceFile() const { return *precedenceFile_; }
    void SetPrecedenceFile(const std::wstring& names) { precedenceFile_.Set(names); }

private:
    Setting<std::wstring> precedenceFile_{*this, L"PrecedenceFile",
                                          L"Cover.jpg;CoverArt.jpg;Folder.jpg;AlbumArtSmall.jpg;%.jpg"};
};

// Both interfaces above derive virtually from Aspect, so they share a single Aspect in this
// object.
class TPictureMeterProperty final : public TSizeVariableMeterProperty,
                                    public IPropPicture,
                                    public IPropPrecedencePicture,
                                    public IPropPictureRevolveInfo {
public:
    static constexpr wchar_t kKindName[] = L"Picture";

    TPictureMeterProperty()
        : TSizeVariableMeterProperty({
              .className = L"TPictureMeterProperty",
              .kindName = kKindName,
              .colors = {ColorSlot::Background},
              .options = {Option::ChangeBG2PBG, Option::ShowFrame, Option::PrecedenceShow},
          }) {}

    // A base class declares the slide order, but its value is kept here, with Fixed as the
    // default.
    SlideOrder GetSlideOrder() const override { return *slideOrder_; }
    void SetSlideOrder(SlideOrder order) override { slideOrder_.Set(order); }

private:
    Setting<SlideOrder> slideOrder_{*this, L"SlideOrder", SlideOrder::Fixed};
};

}  // namespace sorvex
