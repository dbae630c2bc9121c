#pragma once

#include <concepts>

#include "foundation/aspects/ColorAspects.h"
#include "foundation/settings/ColorSlots.h"

namespace sorvex {

// The colours of a bar's or a shape's gradation.
struct GradationColors {
    Color first;
    Color passage;  // kNoColor for none
    Color last;

    static GradationColors Of(const std::derived_from<IPropGradationColor> auto& settings) {
        return {settings.GetColor(ColorSlot::GradBegin), settings.GetEffectiveColorPassage(),
                settings.GetColor(ColorSlot::GradEnd)};
    }

    GradationColors Mapped(auto change) const {
        return {change(first), passage == kNoColor ? kNoColor : change(passage), change(last)};
    }
};

}  // namespace sorvex
