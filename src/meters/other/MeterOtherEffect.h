#pragma once

#include <string>
#include <variant>

#include "meters/common/StandardMeter.h"
#include "meters/other/OtherEffectMeterProperty.h"
#include "platform/Com.h"

namespace sorvex {

// Another installed visualization, drawing inside a meter. One that fails is dropped, with its message as "err",
// and is not created again until another has been chosen.
class TMeterOtherEffect final : public StandardMeter<TOtherEffectMeterProperty, std::monostate> {
public:
    using StandardMeter::StandardMeter;
    ~TMeterOtherEffect() override { ReleaseEffect(); }

private:
    void ApplyProperty() override;
    void MediaChanged() override;
    void LayOutChannel(const Channel& channel, std::monostate&) override { EraseBitmap(channel.index); }
    void DrawChannel(const Channel& channel, std::monostate&, const TLevels& levels) override;
    void AddMenuItems(Menu& menu) override;

    void CreateEffect();
    void ReleaseEffect();
    // Hands `call` the effect, if there is one.
    void CallEffect(const auto& call);
    void SelectPreset(int index);

    ComPtr<IWMPEffects> effect_;
    std::wstring classId_;  // of the effect, or of the one that has failed
    int preset_ = -1;
};

}  // namespace sorvex
