/*
 * Holds the settings of the XY scope: how samples are drawn, how many of them, in which colours
 * and how the plot lies. Each group is an aspect with its own settings, and the meter class joins
 * them into one object. The aspect ratio, the rotation and the scale option depend on each other,
 * so the meter class steps in on loading, on changes and in the rotation's setter.
 */
#pragma once

#include <cstdint>

#include "foundation/aspects/ColorAspects.h"
#include "foundation/aspects/LevelAspects.h"
#include "foundation/aspects/TextAspects.h"
#include "foundation/settings/MeterProperty.h"

namespace sorvex {

enum class XYDisplayType : std::uint8_t {
    Dots,
    Lines,
    Vectors,             // from the centre, coloured by where each pixel lies
    SingleColorVectors,  // each in the colour of its tip
};

class IPropXYDisplayType : public virtual Aspect {
public:
    XYDisplayType GetDisplayType() const { return *displayType_; }
    void SetDisplayType(XYDisplayType type) { displayType_.Set(type); }

private:
    Setting<XYDisplayType> displayType_{*this, L"DisplayType", XYDisplayType::Dots};
};

// Bounds for the sampling step, where 1 draws each sample and 5 one in five.
inline constexpr int kDensestSampling = 1;
inline constexpr int kSparsestSampling = 5;

class IPropXYSamplingDensity : public virtual Aspect {
public:
    // Every so many samples, one is drawn.
    std::uint8_t GetSamplingDensity() const { return *samplingDensity_; }
    void SetSamplingDensity(std::uint8_t step) { samplingDensity_.Set(step); }

private:
    Setting<std::uint8_t> samplingDensity_{*this, L"SamplingDensity", 3};
};

enum class LocusPattern : std::uint8_t { SingleColor, Gradation, RainbowByAngle, RainbowByDistance };

// The gradation runs from the locus colour by way of the passage colour to the second locus
// colour. The two luminances matter to the rainbows alone.
class IPropColorPattern3 : public PassageColorSetting {
public:
    LocusPattern GetColorPattern() const { return *colorPattern_; }
    void SetColorPattern(LocusPattern pattern) { colorPattern_.Set(pattern); }
    // Where the gradation ends.
    Color GetColorLocus2() const { return *colorLocus2_; }
    void SetColorLocus2(Color color) { colorLocus2_.Set(color); }
    // For drawing: the plain getter can return kDefaultColor, which only stands for the colour
    // filled in here.
    Color GetEffectiveColorLocus2() const { return ResolveDefaultColor(*colorLocus2_, 0x0039FF); }
    // Of the rainbows, 0..240.
    std::uint8_t GetLuminanceCenter() const { return *luminanceCenter_; }
    void SetLuminanceCenter(std::uint8_t luminance) { luminanceCenter_.Set(luminance); }
    std::uint8_t GetLuminanceOuter() const { return *luminanceOuter_; }
    void SetLuminanceOuter(std::uint8_t luminance) { luminanceOuter_.Set(luminance); }

private:
    Setting<LocusPattern> colorPattern_{*this, L"ColorPattern", LocusPattern::SingleColor};
    Setting<Color> colorLocus2_{*this, L"Color Locus2", kDefaultColor};
    // Equal values at the centre and the rim keep a rainbow's luminance even; different ones shade
    // it with the distance.
    Setting<std::uint8_t> luminanceCenter_{*this, L"Luminance Center", 120};
    Setting<std::uint8_t> luminanceOuter_{*this, L"Luminance Outer", 120};
};

enum class AspectRatio : std::uint8_t { Equal, Free };

// A rotated plot has equal axes and no scale. Whichever of them is set last wins.
class IPropAspectRatioAndDegree : public virtual Aspect {
public:
    AspectRatio GetAspectRatio() const { return *aspectRatio_; }
    void SetAspectRatio(AspectRatio ratio);
    bool GetRotation45Degree() const { return *rotation45Degree_; }
    // Left to the meter, since turning the plot also has to hide the scale, an option this aspect
    // does not hold.
    virtual void SetRotation45Degree(bool rotated) = 0;

protected:
    // Open to the meter, which stores both directly when one setting forces the other.
    Setting<AspectRatio> aspectRatio_{*this, L"AspectRatio", AspectRatio::Equal};
    Setting<bool> rotation45Degree_{*this, L"Rotation45Degree", false};
};

class TXYScopeMeterProperty final : public TSizeVariableMeterProperty,
                                    public IPropXYDisplayType,
                                    public IPropXYSamplingDensity,
                                    public IPropFadeoutTime,
                                    public IPropColorPattern3,
                                    public IPropAspectRatioAndDegree,
                                    public IPropInplantFont {
public:
    static constexpr wchar_t kKindName[] = L"XYScope";

    TXYScopeMeterProperty();

    void SetRotation45Degree(bool rotated) override;

private:
    void LoadValues(TRegistryEx& registry) override;
    // Drops the rotation once the scale is shown, then passes the change on.
    void Changed() override;
};

}  // namespace sorvex
