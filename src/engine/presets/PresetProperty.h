#pragma once

#include <cstdint>
#include <string>

#include "engine/drawing/Frame.h"
#include "foundation/aspects/PictureAspect.h"
#include "foundation/settings/ColorSlots.h"
#include "foundation/settings/CustomProperty.h"
#include "foundation/settings/Options.h"

namespace sorvex {

class IPropForceResizing : public virtual Aspect {
public:
    // Whether meters drawn on faces may be scaled.
    bool GetForceResizing() const { return *forceResizing_; }
    void SetForceResizing(bool force) { forceResizing_.Set(force); }

private:
    Setting<bool> forceResizing_{*this, L"ForceResizing", false, Copying::Never};
};

enum class DrawProcessingMode : std::uint8_t {
    LowLoad,       // every meter is opaque
    HighFunction,  // meters are composed by their transparency
};

class IPropPresetDrawProcessingMode : public virtual Aspect {
public:
    DrawProcessingMode GetDrawProcessingMode() const { return *drawProcessingMode_; }
    void SetDrawProcessingMode(DrawProcessingMode mode) { drawProcessingMode_.Set(mode); }

private:
    Setting<DrawProcessingMode> drawProcessingMode_{*this, L"DrawProcessingMode", DrawProcessingMode::LowLoad};
};

class IPropFrameProps : public virtual Aspect {
public:
    std::uint8_t GetFrameColorHue() const { return *frameColorHue_; }
    void SetFrameColorHue(std::uint8_t hue) { frameColorHue_.Set(hue); }
    std::uint8_t GetFrameColorLuminance() const { return *frameColorLuminance_; }
    void SetFrameColorLuminance(std::uint8_t luminance) { frameColorLuminance_.Set(luminance); }
    std::uint8_t GetFrameColorSaturation() const { return *frameColorSaturation_; }
    void SetFrameColorSaturation(std::uint8_t saturation) { frameColorSaturation_.Set(saturation); }
    FrameStyle GetFrameStyle() const { return *frameStyle_; }
    void SetFrameStyle(FrameStyle style) { frameStyle_.Set(style); }
    GradientDirection GetFrameGradDir() const { return *frameGradDir_; }
    void SetFrameGradDir(GradientDirection direction) { frameGradDir_.Set(direction); }
    int GetFrameWidth() const { return *frameWidth_; }
    void SetFrameWidth(int width) { frameWidth_.Set(width); }

    FrameTheme GetFrameTheme() const {
        return {{*frameColorHue_, *frameColorLuminance_, *frameColorSaturation_},
                *frameWidth_,
                *frameStyle_,
                *frameGradDir_};
    }

private:
    Setting<std::uint8_t> frameColorHue_{*this, L"FrameColor Hue", 24};
    Setting<std::uint8_t> frameColorLuminance_{*this, L"FrameColor Luminance", 186};
    Setting<std::uint8_t> frameColorSaturation_{*this, L"FrameColor Saturation", 160};
    Setting<FrameStyle> frameStyle_{*this, L"FrameStyle", FrameStyle::Square};
    Setting<GradientDirection> frameGradDir_{*this, L"FrameGradDir", GradientDirection::Vertical};
    Setting<int> frameWidth_{*this, L"FrameWidth", 6};
};

// The preset's meters in drawing order, each as a MeterEntry in text form.
class IPropMeters : public virtual Aspect {
public:
    const Strings& GetMeters() const { return *meters_; }
    void SetMeters(const Strings& entries) { meters_.Set(entries); }
    std::wstring GetMetersCommaText() const { return JoinCommaText(*meters_); }
    void SetMetersCommaText(std::wstring_view text) { meters_.Set(SplitCommaText(text)); }
    // The one kind that a fixed preset shows; empty for a user preset.
    virtual std::wstring GetFixedMeterType() const { return {}; }

protected:
    struct ListFormat {
        static Strings Read(const TRegistryEx& key, const std::wstring& name, const Strings&) {
            return SplitDelimitedText(L",", key.ReadStringDef(name, {}));
        }
        static void Write(TRegistryEx& key, const std::wstring& name, const Strings& entries, const Strings&) {
            key.WriteString(name, JoinCommaText(entries));
        }
    };

    Setting<Strings, ListFormat> meters_{*this, L"Meters", {}, Copying::Never};
};

// The spacing that shares the free room out equally.
inline constexpr std::int16_t kAutomaticSpacing = -1;

// What the two alignment aspects have in common. It is no aspect itself.
class SpacingSettings : public virtual Aspect {
public:
    std::int16_t GetSpacingHorz() const { return *spacingHorz_; }
    void SetSpacingHorz(std::int16_t pixels) { spacingHorz_.Set(pixels); }
    std::int16_t GetSpacingVert() const { return *spacingVert_; }
    void SetSpacingVert(std::int16_t pixels) { spacingVert_.Set(pixels); }

private:
    Setting<std::int16_t> spacingHorz_{*this, L"Spacing Horz", kAutomaticSpacing};
    Setting<std::int16_t> spacingVert_{*this, L"Spacing Vert", kAutomaticSpacing};
};

enum class FixedAlignment : std::uint8_t { Automatic, Horizontal, Vertical };

class IPropMeterAlignment : public SpacingSettings {
public:
    FixedAlignment GetAlignment() const { return *alignment_; }
    void SetAlignment(FixedAlignment alignment) { alignment_.Set(alignment); }

private:
    Setting<FixedAlignment> alignment_{*this, L"Alignment", FixedAlignment::Automatic};
};

// All but Free stack the meters from top to bottom; they differ in how one meter's two positions lie.
enum class UserAlignment : std::uint8_t { Free, Automatic, Rows, Columns };

// How a free layout follows a view of another size than it was designed for.
enum class Rearrangement : std::uint8_t { None, Center, Position, PositionAndSize, Stretch };

class IPropMeterAlignment2 : public SpacingSettings {
public:
    Rearrangement GetMeterRearrangementType() const { return *meterRearrangementType_; }
    void SetMeterRearrangementType(Rearrangement type) { meterRearrangementType_.Set(type); }
    UserAlignment GetAlignment() const { return *alignment_; }
    void SetAlignment(UserAlignment alignment) { alignment_.Set(alignment); }

private:
    Setting<Rearrangement> meterRearrangementType_{*this, L"MeterRearrangementType", Rearrangement::None};
    Setting<UserAlignment> alignment_{*this, L"Alignment", UserAlignment::Free};
};

class IPropSnapGrid : public virtual Aspect {
public:
    Size GetSnapGrid() const { return {*horz_, *vert_}; }
    void SetSnapGrid(Size grid) {
        if (horz_.Store(grid.width) | vert_.Store(grid.height)) Changed();
    }

private:
    Setting<int> horz_{*this, L"SnapGrid Horz", 10};
    Setting<int> vert_{*this, L"SnapGrid Vert", 10};
};

// The settings of one preset; the sub-key is the preset's name.
class TPresetProperty : public TCustomProperty,
                        public IPropMeters,
                        public IPropPresetDrawProcessingMode,
                        public IPropFrameProps,
                        public IPropPicture,
                        public IPropForceResizing,
                        public IPropColors,
                        public IPropBooleanProperties {
public:
    Color GetBackgroundColor() const { return GetColor(ColorSlot::Background); }

    // A preset's slides always come in random order.
    SlideOrder GetSlideOrder() const override { return SlideOrder::Random; }
    void SetSlideOrder(SlideOrder) override {}

    // Both give the index of the first entry of that set and kind, or -1. The second deletes every such entry.
    int IndexOfMeter(const std::wstring& subKey, const std::wstring& kindName) const;
    virtual int RemoveMeter(const std::wstring& subKey, const std::wstring& kindName);

    // Makes this preset's frame, background colour and ForceResizing those that meters draw with.
    void PublishAppearance() const;

protected:
    TPresetProperty(const wchar_t* className, ColorSlotList colors);

private:
    Setting<bool> showGuidance_{*this, L"ShowGuidance", true};  // kept for the user, used by nothing
};

// Its list is never empty: it falls back on the kind's default set.
class TFixedPresetProperty final : public TPresetProperty, public IPropMeterAlignment {
public:
    TFixedPresetProperty();

    std::wstring GetFixedMeterType() const override { return GetSubKey(); }
    int RemoveMeter(const std::wstring& subKey, const std::wstring& kindName) override;
    void SetSingleMeter(const std::wstring& subKey, const std::wstring& kindName);

private:
    void LoadValues(TRegistryEx& registry) override;
    void RefillMeters();
};

class TUserPresetProperty final : public TPresetProperty, public IPropMeterAlignment2, public IPropSnapGrid {
public:
    TUserPresetProperty();

    // The size of the view in which the meters were placed; 0 by 0 if they never were.
    Size GetPlayViewSizeAtDesign() const { return {*designWidth_, *designHeight_}; }
    void SetPlayViewSizeAtDesign(Size size);

    // Writes only the list and the design size, and makes no running effect reload.
    void SaveMetersOnly();

    void Assign(const TCustomProperty& source) override;

private:
    void SaveValues(TRegistryEx& registry) override;

    Setting<int> designWidth_{*this, L"PlayViewSizeAtDesign Horz", 0};
    Setting<int> designHeight_{*this, L"PlayViewSizeAtDesign Vert", 0};
    bool metersOnly_ = false;
};

}  // namespace sorvex
