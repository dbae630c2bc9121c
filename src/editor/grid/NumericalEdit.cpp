/*
 * Limits and reads typed numbers. The box filters single characters only, so "1-2" can be typed,
 * and ReadNumber judges the text as a whole.
 */
#include "editor/grid/NumericalEdit.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"

namespace sorvex {

double NumberLimits::Apply(double value) const {
    // Swapped limits still form a range: 10 and 5 hold the value between 5 and 10.
    if (min != 0) value = std::max(value, std::min(min, max));
    if (max != 0) value = std::min(value, std::max(min, max));
    return value;
}

std::optional<double> ReadNumber(std::wstring_view text, NumberLimits limits) {
    const auto number = ParseNumber(text);
    if (!number || std::abs(*number) > std::numeric_limits<double>::max()) return std::nullopt;
    return limits.Apply(static_cast<double>(*number));
}

Handling TNumericalEdit::HandleMessage(WindowMessage& message) {
    constexpr std::wstring_view kNumberCharacters = L"0123456789-.";
    // Control characters such as Backspace lie below the space and must get through.
    const bool printable = message.id == WM_CHAR && message.wParam >= L' ';
    if (limits_ && printable &&
        kNumberCharacters.find(static_cast<wchar_t>(message.wParam)) == kNumberCharacters.npos) {
        return Handling::Taken;
    }
    return Edit::HandleMessage(message);
}

}  // namespace sorvex
