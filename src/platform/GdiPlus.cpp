#include "platform/GdiPlus.h"

#include <objidl.h>

#include <gdiplus.h>

#include "platform/Error.h"

namespace sorvex {

GdiPlusScope::GdiPlusScope() {
    const Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) throw Error(L"GDI+ could not be started");
}

GdiPlusScope::~GdiPlusScope() {
    Gdiplus::GdiplusShutdown(token_);
}

}  // namespace sorvex
