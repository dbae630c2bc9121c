#pragma once

// The kinds of row. Each type chooses an in-place editor and a painter, and holds what those need to know.

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "editor/grid/Variant.h"
#include "foundation/settings/ColorSlots.h"
#include "foundation/texts/Texts.h"
#include "platform/Text.h"

namespace sorvex {

class TValueInfo;

// A band over both columns.
struct HeaderData {};

// A value that cannot be edited. Without a value the caption spans both columns.
struct LabelData {};

// Writes a text, or with `Numerical` a number, or nothing while the text is no number.
struct TEditControlData {
    int MaxLength = 0;  // 0 is no limit
    bool Numerical = false;
    // What is typed is not held to a limit of exactly 0.
    int MinValue = 0;
    int MaxValue = 0;
    std::wstring Suffix;
};

// A text with a button beside it.
struct TEllipsisControlData {
    int MaxLength = 0;
    bool ReadOnly = true;
    // Sets the row's value. `owner` is the window for a dialog.
    std::function<void(TValueInfo& row, HWND owner)> OnEllipsisClick;
};

struct TUpDownControlData {
    int MinValue = 0;
    int MaxValue = 0;
    // Shown in place of the number at the ends, unless empty.
    std::wstring MinText;
    std::wstring MaxText;
    int Increment = 1;
    std::wstring Suffix;
};

// The row's value is the chosen item's index or, in a list with stored texts, the item's stored text.
struct TDropDownControlData {
    Strings Items;
    Strings Stored;  // empty, or one for each item

    static TDropDownControlData Of(std::initializer_list<ValueText> items);
    static TDropDownControlData NoYes() { return Of({ValueText::No, ValueText::Yes}); }
    static TDropDownControlData Storing(const CaptionedValues& items);

    // -1 when no item stands for the value. Stored texts are matched without regard to case.
    int IndexOf(const Variant& value) const;
    Variant ValueOf(int index) const;
    // Empty for an index outside the list.
    std::wstring ItemText(int index) const;
};

struct TYesNoControlData {
    std::wstring YesText = TSTR::Value(ValueText::Yes);
    std::wstring NoText = TSTR::Value(ValueText::No);
};

// A colour with this in its high byte is the system colour whose index is in its low byte.
inline constexpr Color kSystemColorMark = 0xFF000000;
inline Color ResolveSystemColor(Color color) {
    return (color & kSystemColorMark) == kSystemColorMark ? GetSysColor(static_cast<int>(color & 0xFF)) : color;
}

struct TColorBoxControlData {
    ColorChoices Options;
    // The swatches of the default and the none entry. A default of kNoColor is shown in the grid's own colour.
    Color DefaultColorColor = kBlack;
    Color NoneColorColor = kSystemColorMark | COLOR_WINDOW;
};

struct TTrackBarControlData {
    int MinValue = 0;
    int MaxValue = 0;
    int Frequency = 1;  // of the ticks
    int LineSize = 1;
    // Shown in place of the level bar at the ends, unless empty.
    std::wstring MinText;
    std::wstring MaxText;
    // Beside the editor's track.
    std::wstring MinLabel;
    std::wstring MaxLabel;
};

using TControlData = std::variant<HeaderData, LabelData, TEditControlData, TEllipsisControlData, TUpDownControlData,
                                  TDropDownControlData, TYesNoControlData, TColorBoxControlData, TTrackBarControlData>;

}  // namespace sorvex
