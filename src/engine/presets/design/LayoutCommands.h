#pragma once

// The commands that line up and size the selected positions. Both lists are in the order of the menu.

#include <span>

#include "engine/presets/design/Axis.h"
#include "engine/presets/design/DesignPage.h"

namespace sorvex {

enum class AlignCommand { Start, Center, ScreenCenter, EqualSpacing, ScreenEqualSpacing, Join, End };
inline constexpr int kAlignCommandCount = 7;

enum class SizeCommand { Smallest, Largest, Shared };
inline constexpr int kSizeCommandCount = 3;

// Moves the rectangles, which keep their sizes.
void AlignRects(std::span<Rect> rects, Size area, Axis axis, AlignCommand command);

void AlignSelected(const DesignPage& page, Axis axis, AlignCommand command);
void SizeSelected(const DesignPage& page, Axis axis, SizeCommand command);

}  // namespace sorvex
