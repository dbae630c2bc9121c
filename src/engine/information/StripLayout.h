#pragma once

// How the information strip looks, in the effect and in the editor's preview.

#include <string_view>

#include "engine/information/InformationProperty.h"
#include "platform/Canvas.h"

namespace sorvex {

// The height of a strip for that text, or for one line if it is empty. Gives the canvas the strip's font.
int MeasureStrip(Canvas& canvas, const TInformationProperty& settings, std::wstring_view text);

// Paints the background and the frame, gives the canvas the text's colours, and tells where the text goes.
Rect PaintEmptyStrip(Canvas& canvas, const TInformationProperty& settings, const Rect& strip);

}  // namespace sorvex
