#pragma once

#include <optional>
#include <string>

#include "engine/information/InformationManager.h"
#include "foundation/Levels.h"
#include "meters/other/picture/PictureMeterProperty.h"
#include "meters/other/picture/Turn.h"

namespace sorvex {

// How far a Picture meter's picture is turned by the quantity that its settings name.
class PictureRotation {
public:
    explicit PictureRotation(const IPropPictureRevolveInfo& settings) : settings_(settings) {}

    void ApplyProperty();
    Turn Measure(const TLevels& levels);

private:
    Turn Tilt() const;
    // These give the part of the swing, 1 at full scale; or nothing, which leaves the picture upright.
    std::optional<Extended> Swing(const TLevels& levels);
    std::optional<Extended> TimeSwing() const;
    std::optional<Extended> InformationSwing();
    Extended SpectrumByte(const TimedLevel& block, int channel) const;

    const IPropPictureRevolveInfo& settings_;
    Extended vuFullScale_ = 0;
    std::wstring sineName_;
    std::wstring cosineName_;
    TInformationManager information_;
    std::wstring text_;
};

}  // namespace sorvex
