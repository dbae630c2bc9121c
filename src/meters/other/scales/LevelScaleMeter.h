#pragma once

#include "meters/common/StandardMeter.h"
#include "meters/other/scales/ScaleMenus.h"
#include "meters/other/scales/ScaleMotion.h"

namespace sorvex {

// What the two scales that follow the VU value do alike. Their render data hold a VUScaleValue named `value`.
template <std::derived_from<LevelScaleMeterProperty> PropertyClass, class RenderData>
class LevelScaleMeter : public StandardMeter<PropertyClass, RenderData> {
public:
    using StandardMeter<PropertyClass, RenderData>::StandardMeter;

protected:
    // The items between the alignment and the options.
    virtual void AddMovementMenuItems(Menu& menu) = 0;

    void InitRenderData(RenderData& data, int index) override { data.value.Configure(this->Settings(), index); }

private:
    void MediaChanged() final {
        for (int i = 0; i < this->GetPositionCount(); ++i) this->GetRenderData(i).value.ResetAverages();
    }

    void AddMenuItems(Menu& menu) final {
        PropertyClass& settings = this->Settings();
        AddVUSensitivityMenu(menu, settings);
        AddZeroVUMenu(menu, settings);
        AddScaleLineStepMenu(menu, settings);
        AddScaleAlignmentMenu(menu, settings);
        AddMovementMenuItems(menu);
        AddScaleOptionItems(menu, settings);
        AddChannelMenu(menu, settings);
        menu.AddSeparator();
        const VUScaleMode mode = settings.GetUsedVUScaleMode();
        menu.Add(TSTR::Value(ValueText::ResetAverage), [this] { MediaChanged(); }).enabled =
            mode == VUScaleMode::Average || mode == VUScaleMode::ThreeSecondAverage;
    }
};

}  // namespace sorvex
