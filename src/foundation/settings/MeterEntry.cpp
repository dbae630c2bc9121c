/*
 * Converts meter list entries and their rectangles between text and values. Entries keep their
 * rectangles as text, which StrToMeterRect reads separately.
 */
#include "foundation/settings/MeterEntry.h"

#include <algorithm>

#include "foundation/settings/MeterProperty.h"

namespace sorvex {

MeterEntry ParseMeterEntry(std::wstring_view text) {
    Strings parts = SplitDelimitedText(L"@", text);
    // Makes both fields and the start of the rectangles valid for short input: "A" gives set "A",
    // an empty type and no rectangles, and is written back as "A@".
    if (parts.size() < 2) parts.resize(2);
    return {parts[0], parts[1], {parts.begin() + 2, parts.end()}};
}

std::wstring FormatMeterEntry(const MeterEntry& entry) {
    std::wstring text = Format(L"{}@{}", entry.setId, entry.typeName);
    for (const std::wstring& rect : entry.rects) text.append(L"@").append(rect);
    return text;
}

std::wstring MakeDefaultMeterEntry(std::wstring_view typeName) {
    return FormatMeterEntry({kDefaultSetId, std::wstring(typeName)});
}

Rect StrToMeterRect(std::wstring_view text) {
    // Far beyond any screen, and far from overflowing.
    constexpr int kLimit = 1 << 20;
    const Strings parts = SplitDelimitedText(L":", text);
    if (parts.size() != 4) return {};
    const auto number = [&](int i) { return std::clamp(ParseInt(parts[i]).value_or(0), -kLimit, kLimit); };
    // The last two parts are a size, not a corner: "10:20:x:50" is at 10, 20 with width 0 and
    // height 50.
    return Rect::At({number(0), number(1)}, {number(2), number(3)});
}

std::wstring MeterRectToStr(const Rect& rect) {
    return Format(L"{}:{}:{}:{}", rect.left, rect.top, rect.Width(), rect.Height());
}

}  // namespace sorvex
