/*
 * Gives needle meters what they share: a dial, lamp roles and needle colours, all derived in
 * ApplyFace and kept, so that drawing a frame only reads them. The dial comes from entries in the
 * face's palette, the rest from the settings. PaintRoles paints what depends on the play state and
 * the gradient choice, while Dial, StyleOf and NeedleCount hold what is needed to draw the
 * needles, which no code here does.
 */
#pragma once

#include <array>

#include "meters/common/FaceMenus.h"
#include "meters/common/FaceMeter.h"
#include "meters/level/faces/FaceRoles.h"
#include "meters/level/faces/NeedleMeterProperty.h"

namespace sorvex {

// The pivot and the length that a needle face holds in its palette.
NeedleDial ReadNeedleDial(const TAnimationBmp& face, bool mirrored);

// A face with one needle, or with one for each channel.
template <class PropertyClass, class RenderData>
class NeedleMeter : public FaceMeter<PropertyClass, RenderData> {
protected:
    static constexpr int kMaxNeedles = 2;
    using NeedleColors = std::array<Color, kMaxNeedles>;
    using enum NeedleFaceFunction;

    NeedleMeter(MeterSetup setup, const wchar_t* sizeName)
        : FaceMeter<PropertyClass, RenderData>(std::move(setup), {sizeName}) {}

    // Has to run again after a change of face or colours: dial_, roles_ and needleColors_ are
    // copies, and the accessors below hand them out as they stand.
    void ApplyFace() override {
        const PropertyClass& settings = this->Settings();
        dial_ = ReadNeedleDial(this->Face(), FaceHas(Mirrored));
        roles_ = FaceRoles(settings, {this->GetBackgroundColor(), settings.GetLightsOutColorAdjustment(),
                                      FaceHas(DimPlayState), FaceHas(DimSettingLamps)});
        needleColors_ = ColorsOfNeedles(ColorSlot::Needle);
    }

    bool FaceHas(NeedleFaceFunction function) const { return this->Settings().GetFaceFunctions().Has(function); }
    const NeedleDial& Dial() const { return dial_; }
    const FaceRoles& Roles() const { return roles_; }
    // Every mode but Mixed gives 1, so the shifted second colour is wanted in Mixed alone.
    int NeedleCount() const { return this->GetChannelMode() == ChannelMode::Mixed ? kMaxNeedles : 1; }

    // Index 0 is the slot's own colour and index 1 the same colour shifted by the HLS setting,
    // which tells the two needles apart.
    NeedleColors ColorsOfNeedles(ColorSlot slot) const {
        return {this->GetColor(slot), this->Settings().ShiftedColor(this->GetColor(slot))};
    }
    // `needle` indexes the array unchecked, so it must be 0 or 1.
    NeedleStyle StyleOf(int needle, bool shadowed) const {
        return {needleColors_[needle], this->Settings().GetNeedleWidth(), shadowed};
    }

    void PaintRoles(const TLevels& levels) const {
        roles_.PaintPlayState(this->Face(), !levels.IsStopped());
        roles_.PaintBackdrop(this->Face(), ChooseGradient(FaceHas(ThemeGradient), FaceHas(ForegroundGradient)));
    }

    void AddFaceAndThicknessMenus(Menu& menu) const {
        PropertyClass& settings = this->Settings();
        AddFaceMenu(menu, settings);
        AddNeedleThicknessMenu(
            menu, Stored(settings, &PropertyClass::GetNeedleThickness, &PropertyClass::SetNeedleThickness));
    }

private:
    NeedleDial dial_;
    FaceRoles roles_;
    NeedleColors needleColors_{};
};

}  // namespace sorvex
