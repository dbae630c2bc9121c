/*
 * Stores which installed effect a meter hosts and which of its presets is shown. Both settings sit
 * in one aspect, where a new effect id also resets the preset.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/settings/MeterProperty.h"

namespace sorvex {

class IPropOtherEffect : public virtual Aspect {
public:
    // In braces; empty for none. Another effect starts at its first preset.
    const std::wstring& GetVizEffectCLSID() const { return *vizEffectClsid_; }
    void SetVizEffectCLSID(const std::wstring& classId) {
        if (!vizEffectClsid_.Store(classId)) return;
        // Both values are in place before Changed runs, so the new effect is not announced with an
        // index meant for the old one.
        vizEffectPreset_.Store(0);
        Changed();
    }
    int GetVizEffectPreset() const { return *vizEffectPreset_; }
    void SetVizEffectPreset(int index) { vizEffectPreset_.Set(index); }

private:
    Setting<std::wstring> vizEffectClsid_{*this, L"VizEffectCLSID", {}};
    // A negative index makes TMeterOtherEffect release its effect, just as an empty class id does.
    Setting<int> vizEffectPreset_{*this, L"VizEffectPreset", 0};
};

class TOtherEffectMeterProperty final : public TSizeVariableMeterProperty, public IPropOtherEffect {
public:
    static constexpr wchar_t kKindName[] = L"OtherEffect";

    TOtherEffectMeterProperty()
        : TSizeVariableMeterProperty({
              .className = L"TOtherEffectMeterProperty",
              .kindName = kKindName,
              .colors = {ColorSlot::Background},
              .options = {Option::ChangeBG2PBG, Option::ShowFrame},
          }) {}

private:
    Setting<std::uint8_t> bkGndBlendAlpha_{*this, L"BkGndBlendAlpha", 255};  // kept for the user, used by nothing
};

}  // namespace sorvex
