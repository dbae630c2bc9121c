#pragma once

#include <optional>
#include <variant>

#include "meters/common/FaceMeter.h"
#include "meters/other/custom/FaceProgram.h"

namespace sorvex {

// A meter that is whatever its face makes it.
class TMeterCustom final : public FaceMeter<TCustomMeterProperty, std::monostate> {
public:
    explicit TMeterCustom(MeterSetup setup);
    ~TMeterCustom() override;

    bool GetShowFrame() const override;

private:
    void ApplyFace() override { program_.emplace(custom::ElementSetup{Face(), Settings()}); }
    void LayOutChannel(const Channel&, std::monostate&) override { program_->ForgetNeedleWindows(); }
    void DrawChannel(const Channel& channel, std::monostate&, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    std::optional<custom::FaceProgram> program_;  // valid while there is a face
};

}  // namespace sorvex
