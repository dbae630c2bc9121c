#pragma once

// The user's regional settings.

#include <windows.h>

#include <string>

namespace sorvex {

// A separator, such as LOCALE_SDECIMAL.
wchar_t LocaleCharacter(LCTYPE type, wchar_t fallback);

enum class ClockFormat { ShortDate, MonthAndDay, ShortTime, LongTime };
// Appends the present local date or time.
void AppendClockText(std::wstring& text, ClockFormat format);

}  // namespace sorvex
