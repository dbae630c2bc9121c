#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/Controls.h"

namespace sorvex {

// A limit of exactly 0 is no limit.
struct NumberLimits {
    double min = 0;
    double max = 0;

    double Apply(double value) const;
};

// Nothing for a text that is not a finite number. The decimal separator is always ".".
std::optional<double> ReadNumber(std::wstring_view text, NumberLimits limits);

// A box that can be restricted to numbers.
class TNumericalEdit : public ui::Edit {
public:
    using Edit::Edit;

    // With limits only digits, "-" and "." can be typed; without, anything.
    void SetNumerical(std::optional<NumberLimits> limits) { limits_ = limits; }
    std::optional<double> Value() const { return ReadNumber(Text(), limits_.value_or(NumberLimits{})); }

private:
    Handling HandleMessage(WindowMessage& message) override;

    std::optional<NumberLimits> limits_;
};

// 1 for the Up key, -1 for Down, else 0.
constexpr int StepOfKey(UINT key) {
    return key == VK_UP ? 1 : key == VK_DOWN ? -1 : 0;
}

}  // namespace sorvex
