#include "platform/Locale.h"

#include <array>

namespace sorvex {

wchar_t LocaleCharacter(LCTYPE type, wchar_t fallback) {
    std::array<wchar_t, 8> text{};
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text.data(), text.size()) > 1 ? text[0] : fallback;
}

void AppendClockText(std::wstring& text, ClockFormat format) {
    std::array<wchar_t, 128> buffer{};
    if (format == ClockFormat::ShortTime || format == ClockFormat::LongTime) {
        const DWORD flags = format == ClockFormat::ShortTime ? TIME_NOSECONDS : 0;
        GetTimeFormatW(LOCALE_USER_DEFAULT, flags, nullptr, nullptr, buffer.data(), buffer.size());
    } else if (format == ClockFormat::ShortDate) {
        GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, buffer.data(), buffer.size());
    } else {
        static const wchar_t pattern[] = {L'M', LocaleCharacter(LOCALE_SDATE, L'/'), L'd', L'\0'};
        GetDateFormatW(LOCALE_USER_DEFAULT, 0, nullptr, pattern, buffer.data(), buffer.size());
    }
    text += buffer.data();
}

}  // namespace sorvex
