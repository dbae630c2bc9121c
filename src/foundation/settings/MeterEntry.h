#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Text.h"

namespace sorvex {

// One entry of a preset's "Meters" list: "set@Kind", and in user presets "@left:top:width:height" for each
// display position.
struct MeterEntry {
    std::wstring setId;
    std::wstring typeName;  // empty when the entry has none
    Strings rects;          // as written, so that an entry survives being passed on
};

MeterEntry ParseMeterEntry(std::wstring_view text);
std::wstring FormatMeterEntry(const MeterEntry& entry);
std::wstring MakeDefaultMeterEntry(std::wstring_view typeName);

// Anything but four parts gives an empty rectangle; a part that is not a number counts as 0.
Rect StrToMeterRect(std::wstring_view text);
std::wstring MeterRectToStr(const Rect& rect);

}  // namespace sorvex
