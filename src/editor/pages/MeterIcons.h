#pragma once

#include <string_view>

#include "platform/ui/Images.h"

namespace sorvex {

// The pictures of the meter kinds in two sizes, in the factory's order.
class MeterIcons {
public:
    MeterIcons();

    // Its overlay marks a meter that has been placed in design mode.
    const ui::ImageList& GetLargeImages() const { return large_; }
    const ui::ImageList& GetSmallImages() const { return small_; }

    // -1 for an unknown kind.
    static int IndexOfTypeName(std::wstring_view typeName);

private:
    ui::ImageList large_;
    ui::ImageList small_;
};

}  // namespace sorvex
