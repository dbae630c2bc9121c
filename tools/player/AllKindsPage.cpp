/*
 * Stores the first user preset as a page that shows each kind once, in rows of five, together with
 * the settings its meters need. It only writes settings, so a running player has to select the
 * preset again.
 */
#include "AllKindsPage.h"

#include <string>

#include "Settings.h"

namespace player {

void StoreAllKindsPage(PageStyle style) {
    constexpr int kKeyedAndTranslucent = 4;
    const bool translucent = style == PageStyle::Translucent;
    std::wstring meters;
    for (int i = 0; const std::wstring kind : kKindNames) {
        // Cells measure 384 x 216, and meters of 380 x 212 start 2 pixels in: i = 7 gives column
        // 2, row 1 and the corner 770:218.
        const std::wstring corner = std::to_wstring(2 + i % 5 * 384) + L':' + std::to_wstring(2 + i / 5 * 216);
        meters += (i++ > 0 ? L",0@" : L"0@") + kind + L'@' + corner + L":380:212";
        // One position each, so that every kind keeps to its cell.
        StoreSetting(L"Meter\\" + kind + L"\\0", L"Channel", 0);
        StoreSetting(L"Meter\\" + kind + L"\\0", L"Transparency", translucent ? kKeyedAndTranslucent : 0);
    }
    StoreSetting(L"Preset\\user1", L"Meters", meters);
    StoreSetting(L"Preset\\user1", L"DrawProcessingMode", translucent);
    StoreSetting(L"Meter\\Info\\0", L"Format", L"%T", REG_MULTI_SZ);
}

}  // namespace player
