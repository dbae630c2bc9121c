#pragma once

#include <string_view>

#include "platform/Canvas.h"

namespace sorvex {

// As Canvas::TextIn, but DT_VCENTER and DT_BOTTOM also work for several lines, and nothing is clipped.
void DrawAlignedTextW(Canvas& canvas, Rect rect, std::wstring_view text, UINT flags);

// A size at which one line of text fits `room` less a margin in height, searched downward from an estimate.
// 0 for an empty text. Changes the canvas's font.
int FitFontSize(std::wstring_view text, int minSize, int maxSize, Canvas& canvas, Font font, int margin, Size room);

}  // namespace sorvex
