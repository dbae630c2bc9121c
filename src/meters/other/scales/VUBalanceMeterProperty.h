/*
 * Defines the settings of a balance scale, which builds on the common scale settings and adds a
 * sensitivity and a vertical placement. It takes no channel choice, as ReadBalance works from one
 * balance figure for both channels.
 */
#pragma once

#include "meters/other/scales/ScaleMeterProperty.h"

namespace sorvex {

class IPropScaleVertAlignment : public virtual Aspect {
public:
    ScaleAlignment GetScaleAlignmentVert() const { return *alignment_; }
    void SetScaleAlignmentVert(ScaleAlignment alignment) { alignment_.Set(alignment); }

    // Drawing code should ask for this one, as the plain getter hands out the stored value without
    // passing it through UsedChoice.
    ScaleAlignment GetUsedScaleAlignment() const { return UsedChoice(alignment_, ScaleAlignment::BothSides); }

private:
    Setting<ScaleAlignment> alignment_{*this, L"ScaleAlignment Vert", ScaleAlignment::RightOrBottom};
};

class TVUBalanceMeterProperty final : public ScaleMeterProperty,
                                      public IPropVULevelSensitivity,
                                      public IPropScaleVertAlignment {
public:
    static constexpr wchar_t kKindName[] = L"VUBalance";

    TVUBalanceMeterProperty()
        : ScaleMeterProperty({.className = L"TVUBalanceMeterProperty", .kindName = kKindName}),
          IPropVULevelSensitivity(VUSensitivity::High) {}
};

}  // namespace sorvex
