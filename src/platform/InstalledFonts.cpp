#include "platform/InstalledFonts.h"

#include <algorithm>

#include "platform/Error.h"
#include "platform/Handles.h"

namespace sorvex {
namespace {

int CALLBACK CollectName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM names) {
    return Attempt([&] { reinterpret_cast<Strings*>(names)->emplace_back(font->lfFaceName); });
}

}  // namespace

Strings ListInstalledFonts() {
    Strings names;
    LOGFONTW everyFamily{.lfCharSet = DEFAULT_CHARSET};
    const UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    EnumFontFamiliesExW(dc.get(), &everyFamily, CollectName, reinterpret_cast<LPARAM>(&names), 0);
    // A family is reported once for each of its character sets.
    std::ranges::sort(names, SortsBefore);
    names.erase(std::ranges::unique(names, EqualsIgnoreCase).begin(), names.end());
    return names;
}

}  // namespace sorvex
