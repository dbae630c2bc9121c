/*
 * Keeps the XY scope's rotation, aspect ratio and scale option from contradicting each other,
 * whether they are set or loaded.
 */
#include "meters/level/XYScopeMeterProperty.h"

namespace sorvex {

void IPropAspectRatioAndDegree::SetAspectRatio(AspectRatio ratio) {
    if (!aspectRatio_.Store(ratio)) return;
    // Free axes rule out the rotation, while equal axes leave it as it is.
    if (ratio == AspectRatio::Free) rotation45Degree_.Store(false);
    Changed();
}

TXYScopeMeterProperty::TXYScopeMeterProperty()
    : TSizeVariableMeterProperty({
          .className = L"TXYScopeMeterProperty",
          .kindName = kKindName,
          .colors = {ColorSlot::Locus, ColorSlot::Background, ColorSlot::Grid, ColorSlot::Scale},
          .options = {Option::ChangeBG2PBG, Option::ShowScale, Option::ShowGrid, Option::ShowFrame},
      }) {}

void TXYScopeMeterProperty::SetRotation45Degree(bool rotated) {
    if (!rotation45Degree_.Store(rotated)) return;
    if (rotated) {
        aspectRatio_.Store(AspectRatio::Equal);
        // Has to come before Changed(), which drops the rotation while the scale is shown.
        SetBoolValue(Option::ShowScale, false);
    }
    Changed();
}

void TXYScopeMeterProperty::LoadValues(TRegistryEx& registry) {
    TSizeVariableMeterProperty::LoadValues(registry);
    if (GetRotation45Degree()) aspectRatio_.Store(AspectRatio::Equal);
    // Comes last, so that the scale wins if both were saved; the axes have been made equal by
    // then.
    if (GetBoolValue(Option::ShowScale)) rotation45Degree_.Store(false);
}

void TXYScopeMeterProperty::Changed() {
    if (GetBoolValue(Option::ShowScale)) rotation45Degree_.Store(false);
    TSizeVariableMeterProperty::Changed();
}

}  // namespace sorvex
