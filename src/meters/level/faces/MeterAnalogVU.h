#pragma once

#include <variant>

#include "meters/level/faces/NeedleMeter.h"

namespace sorvex {

// A needle on the VU scale. It has no ballistics of its own: the RMS window smooths it.
class TMeterAnalogVU final : public NeedleMeter<TAnalogVUMeterProperty, std::monostate> {
public:
    explicit TMeterAnalogVU(MeterSetup setup) : NeedleMeter(std::move(setup), L"AVFSize({})") {}

    bool GetShowFrame() const override { return NeedleMeter::GetShowFrame() && !Settings().IsFrameless(); }

private:
    void ApplyFace() override;
    void DrawChannel(const Channel& channel, std::monostate&, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    void PaintLamps(bool stopped) const;

    Extended fullScale_ = 0;
};

}  // namespace sorvex
