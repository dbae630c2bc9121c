#pragma once

#include "editor/grid/ValueInfo.h"
#include "platform/Canvas.h"

namespace sorvex {

// Where a row's two cells lie, and how the pointer and the focus stand to it.
struct RowPlace {
    Rect caption;
    Rect value;
    bool focused = false;
    bool hovered = false;  // the pointer is on its link
};

// Onto the grid's background, in the toolkit's font.
void PaintRow(Canvas& canvas, const TValueInfo& row, const RowPlace& place);

// Where the caption's text begins, from the left of its cell.
int CaptionInset(const TValueInfo& row);

// From violet on the left to red on the right.
void FillRainbow(Canvas& canvas, const Rect& rect);

}  // namespace sorvex
