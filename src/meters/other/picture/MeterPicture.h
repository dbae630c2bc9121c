/*
 * Declares the meter that joins a picture source with a rotation, both reading the same settings.
 * Changes of settings, media or meters arrive through the overrides, and DrawChannel then combines
 * the results.
 */
#pragma once

#include <optional>

#include "meters/common/StandardMeter.h"
#include "meters/other/picture/PictureRotation.h"
#include "meters/other/picture/PictureSource.h"

namespace sorvex {

struct PictureRenderData {
    // The turn of the last painting, empty until there has been one.
    std::optional<Turn> drawnTurn;
};

// A picture, a slide show or the media's cover, upright or turned by a level or a time.
class TMeterPicture final : public StandardMeter<TPictureMeterProperty, PictureRenderData> {
public:
    using StandardMeter::StandardMeter;

private:
    void ApplyProperty() override;
    void MediaChanged() override { source_.Choose(SlideStep::Next); }
    void MetersChanged() override { FindTiltPartner(); }
    // Nothing is prepared here, because DrawChannel derives the style from the channel's area each
    // time.
    void LayOutChannel(const Channel&, PictureRenderData&) override {}
    void DrawChannel(const Channel& channel, PictureRenderData& data, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    void FindTiltPartner();
    PictureStyle GetStyle(Size area) const;
    void AddSlideItems(Menu& menu);
    void AddRotationMenus(Menu& menu);

    PictureSource source_{Settings()};
    PictureRotation rotation_{Settings()};
    bool partnerFound_ = false;
};

}  // namespace sorvex
