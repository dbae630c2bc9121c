#pragma once

#include "foundation/aspects/LevelAspects.h"
#include "foundation/settings/MeterProperty.h"
#include "meters/other/scales/ScaleAspects.h"

namespace sorvex {

// What the settings class of a scale tells its bases.
struct ScalePropertyInfo {
    const wchar_t* className;
    const wchar_t* kindName;
    OptionSet extraOptions;
    double oneSideRange = 2;
    std::uint8_t lineLength = 4;
    ScaleLineStep lineStep = ScaleLineStep::Fifth;
};

// The settings that all four scales have.
class ScaleMeterProperty : public TSizeVariableMeterProperty,
                           public IPropRestrictionSpeed,
                           public IPropFontEx,
                           public IPropScaleLine,
                           public IPropScaleOneSideRange {
public:
    // Whatever is stored.
    Size GetMinSize() const final { return SizeLimits{}.min; }

protected:
    explicit ScaleMeterProperty(const ScalePropertyInfo& info);
};

// The settings of the two scales that follow the VU value.
class LevelScaleMeterProperty : public ScaleMeterProperty,
                                public IPropChannel,
                                public IPropVULevelSensitivity,
                                public IProp0VULevel,
                                public IPropScaleHorzAlignment,
                                public IPropVUScaleMode {
protected:
    explicit LevelScaleMeterProperty(const ScalePropertyInfo& info);
};

}  // namespace sorvex
