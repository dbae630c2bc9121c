#pragma once

#include <span>

#include "meters/other/lyrics/LyricsTimeline.h"

namespace sorvex {

struct LyricsLayout {
    LyricsView view;
    Rect textRect;  // what the rows fill
    Font font;
};

// A row count or font size that is automatic follows from the room and the widest row.
LyricsLayout LayoutRows(const TLyricsMeterProperty& settings, std::span<const TLyricsDisplay> rows, const Rect& rect);

}  // namespace sorvex
