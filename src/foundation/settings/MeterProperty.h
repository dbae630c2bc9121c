#pragma once

#include <cstdint>
#include <string>

#include "foundation/settings/ColorSlots.h"
#include "foundation/settings/CustomProperty.h"
#include "foundation/settings/Options.h"
#include "platform/Geometry.h"

namespace sorvex {

// How a meter is laid onto its preset.
enum class Transparency : std::uint8_t {
    Opaque,
    Translucent,          // blended by the constant alpha
    ColorKeyed,           // the transparent colour is left out
    TranslucentColor,     // the transparent colour alone is blended
    KeyedAndTranslucent,  // the transparent colour is left out and the rest is blended
};

class IPropMeterAlphaBlend : public virtual Aspect {
public:
    std::uint8_t GetConstantAlpha() const { return *constantAlpha_; }
    void SetConstantAlpha(std::uint8_t alpha) { constantAlpha_.Set(alpha); }
    Transparency GetTransparency() const { return *transparency_; }
    void SetTransparency(Transparency mode) { transparency_.Set(mode); }
    // kDefaultColor stands for the meter's background.
    Color GetTransparentColor() const { return *transparentColor_; }
    void SetTransparentColor(Color color) { transparentColor_.Set(color); }

private:
    Setting<Transparency> transparency_{*this, L"Transparency", Transparency::Opaque};
    Setting<std::uint8_t> constantAlpha_{*this, L"ConstantAlpha", 128};
    Setting<Color> transparentColor_{*this, L"TransparentColor", kDefaultColor};
};

struct SizeLimits {
    Size min{10, 10};
    Size max{1000, 500};
};

// The limits of a meter's size. Moving one past the other takes the other along.
class IPropMinMax : public virtual Aspect {
public:
    virtual Size GetMinSize() const { return {*minWidth_, *minHeight_}; }
    void SetMinSize(Size size);
    Size GetMaxSize() const { return {*maxWidth_, *maxHeight_}; }
    void SetMaxSize(Size size);

protected:
    explicit IPropMinMax(SizeLimits defaults) : defaults_(defaults) {}

private:
    SizeLimits defaults_;
    Setting<int> minWidth_{*this, L"MinWidth", defaults_.min.width};
    Setting<int> minHeight_{*this, L"MinHeight", defaults_.min.height};
    Setting<int> maxWidth_{*this, L"MaxWidth", defaults_.max.width};
    Setting<int> maxHeight_{*this, L"MaxHeight", defaults_.max.height};
};

// What a kind's settings class tells its bases.
struct MeterPropertyInfo {
    const wchar_t* className;
    const wchar_t* kindName;
    ColorSlotList colors;
    OptionSet options;
    SizeLimits sizeLimits;  // the defaults, for the kinds whose size can be limited
};

// The id of the set that every kind has.
inline constexpr wchar_t kDefaultSetId[] = L"0";

// The key whose sub-keys are a kind's numbered property sets.
std::wstring MeterKindKey(std::wstring_view kindName);

// One property set of a meter kind; its sub-key is the set's id.
class TMeterProperty : public TCustomProperty, public IPropMeterAlphaBlend, public IPropColors {
public:
    const std::wstring& GetKindName() const { return kindName_; }
    const std::wstring& GetName() const { return *name_; }
    void SetName(const std::wstring& name) { name_.Set(name); }

    static std::wstring ReadPropertyName(std::wstring_view kindName, const std::wstring& subKey);
    static Strings ListSubKeys(std::wstring_view kindName);

protected:
    explicit TMeterProperty(const MeterPropertyInfo& info);

    void LoadValues(TRegistryEx& registry) override;

private:
    static constexpr wchar_t kNameValue[] = L"Name";
    static constexpr wchar_t kUntitled[] = L"untitled";

    std::wstring kindName_;
    Setting<std::wstring, AlwaysWrittenFormat> name_{*this, kNameValue, kUntitled, Copying::Never};
};

class THasBoolValueMeterProperty : public TMeterProperty, public IPropBooleanProperties {
protected:
    explicit THasBoolValueMeterProperty(const MeterPropertyInfo& info);

    void LoadValues(TRegistryEx& registry) override;
};

class TSizeVariableMeterProperty : public THasBoolValueMeterProperty, public IPropMinMax {
protected:
    explicit TSizeVariableMeterProperty(const MeterPropertyInfo& info);
};

}  // namespace sorvex
