#pragma once

#include <windows.h>

#include "platform/Scope.h"

namespace sorvex {

// GDI+ may be called while one of these lives, and every GDI+ object must be gone before it is.
class GdiPlusScope : Pinned {
public:
    GdiPlusScope();
    ~GdiPlusScope();

private:
    ULONG_PTR token_ = 0;
};

}  // namespace sorvex
