/*
 * Defines a level scale's settings with nothing added, so range, line length and step come from
 * the defaults of ScalePropertyInfo.
 */
#pragma once

#include "meters/other/scales/ScaleMeterProperty.h"

namespace sorvex {

class TVUScaleMeterProperty final : public LevelScaleMeterProperty {
public:
    static constexpr wchar_t kKindName[] = L"VUScale";

    TVUScaleMeterProperty() : LevelScaleMeterProperty({.className = L"TVUScaleMeterProperty", .kindName = kKindName}) {}
};

}  // namespace sorvex
