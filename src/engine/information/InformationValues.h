#pragma once

// The values that an information format can show.

#include <functional>
#include <string>
#include <string_view>

#include "foundation/Numbers.h"

namespace sorvex {

// The refresh interval, in milliseconds, of a text that changes only with the media.
inline constexpr Extended kUntimedInterval = 100000;

// In seconds. They are read once for a whole page, so that its values agree.
struct PlayerTimes {
    double position = 0;
    double duration = 0;

    static PlayerTimes Read();
};

// One piece of a page.
struct TStringOrFunc {
    std::function<void(std::wstring& text, const PlayerTimes& times)> append;  // empty: it shows nothing
    Extended interval = kUntimedInterval;
    bool usesPlayerTime = false;
};

TStringOrFunc LiteralSegment(std::wstring literal);
// For the capital letters that take neither argument nor suffix; any other shows nothing.
TStringOrFunc LetterSegment(wchar_t code);
// A divisor of 0 is none.
TStringOrFunc SampleRateSegment(Extended divisor);
TStringOrFunc AttributeSegment(std::wstring name, Extended divisor = 0);

// Tags are in lower case. One that is not built in names a shared value.
bool IsTimeTag(std::wstring_view tag);
TStringOrFunc TagSegment(std::wstring_view tag, bool suppressZeros);

}  // namespace sorvex
