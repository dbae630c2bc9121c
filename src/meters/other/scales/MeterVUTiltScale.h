#pragma once

#include <optional>
#include <string>

#include "meters/other/scales/AccelerationCircle.h"
#include "meters/other/scales/LevelScaleMeter.h"
#include "meters/other/scales/TiltedScale.h"

namespace sorvex {

struct TVUTiltScaleRenderData {
    VUScaleValue value;
    Extended shownTiltDB = 0;
    std::optional<Extended> previousLevel;
    Extended previousBalance = 0;
    std::optional<TiltedScale> scale;
    std::optional<AccelerationCircle> circle;
};

// A VU scale that tilts with the balance. It publishes the sine and cosine of its angle as the shared values
// "VTS:S" and "VTS:C", each followed by the id of its property set, so that a picture can turn with it.
class TMeterVUTileScale final : public LevelScaleMeter<TVUTiltScaleMeterProperty, TVUTiltScaleRenderData> {
public:
    using LevelScaleMeter::LevelScaleMeter;
    ~TMeterVUTileScale() override;

private:
    void LayOutChannel(const Channel& channel, TVUTiltScaleRenderData& data) override;
    void DrawChannel(const Channel& channel, TVUTiltScaleRenderData& data, const TLevels& levels) override;
    void AddMovementMenuItems(Menu& menu) override;

    TiltAngle FollowBalance(TVUTiltScaleRenderData& data, Extended balance) const;
    void PaintCenterMark(const Channel& channel) const;
    void Publish(const std::wstring& name, Extended value);

    std::wstring sineName_ = L"VTS:S" + GetSubKey();
    std::wstring cosineName_ = L"VTS:C" + GetSubKey();
    std::wstring numberText_ = std::wstring(32, L' ');  // room for any number, kept for its capacity
};

}  // namespace sorvex
