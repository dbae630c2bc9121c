/*
 * Places text of several lines in a rectangle and finds a font size that fits a given room. Both
 * jobs measure on the canvas first, and the search leaves its last trial font selected there.
 */
#include "engine/drawing/TextLayout.h"

#include <algorithm>

#include "foundation/Numbers.h"

namespace sorvex {

void DrawAlignedTextW(Canvas& canvas, Rect rect, std::wstring_view text, UINT flags) {
    if (flags & (DT_VCENTER | DT_BOTTOM)) {
        const int spare = rect.Height() - canvas.TextBounds(rect, text, flags | DT_EDITCONTROL).Height();
        // Windows heeds these two flags only for single lines, so the top edge moves instead: 40
        // of text in 100 starts 30 down when centred, 60 at the bottom.
        rect.top += flags & DT_VCENTER ? spare / 2 : spare;
    }
    canvas.TextIn(rect, text, (flags & ~DT_SINGLELINE) | DT_EDITCONTROL | DT_NOCLIP);
}

int FitFontSize(std::wstring_view text, int minSize, int maxSize, Canvas& canvas, Font font, int margin, Size room) {
    if (text.empty()) return 0;
    const auto extentAt = [&](int size) {
        font.size = size;
        canvas.SetFont(font);
        return canvas.TextExtent(text);
    };

    constexpr int kTrialSize = 50;
    const Size trial = extentAt(kTrialSize);
    // A trial of 200 by 60 and a room 130 wide start the search at 130 * 50 / 260 = 25. The limit
    // maxSize is applied only to the result.
    for (int size = room.width * kTrialSize / std::max(trial.width + trial.height, 1); size >= minSize; --size) {
        const Size extent = extentAt(size);
        if (extent.width <= room.width && extent.height <= room.height - margin)
            return EnsureRangeInt(size, minSize, maxSize);
    }
    return minSize;
}

}  // namespace sorvex
