#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "foundation/settings/ColorSlots.h"
#include "platform/Text.h"

namespace sorvex {

// What a colour box offers: a custom colour, the marks that the row allows, and the web colours.
class ColorList {
public:
    struct Entry {
        const wchar_t* name;
        Color color;
    };
    static constexpr int kCustom = 0;

    explicit ColorList(ColorChoices choices = {});

    Strings Names() const;
    const Entry& operator[](int index) const { return entries_.at(index); }
    int Count() const { return static_cast<int>(entries_.size()); }

    // The index of the colour's first named entry; a colour that has none becomes the custom one.
    int Place(Color color);

private:
    std::vector<Entry> entries_;
};

// Keeps the 16 newest distinct colours, newest first.
void RememberColor(std::vector<Color>& history, Color color);

// The system's colour dialog. Its custom swatches are the colours that it has started from in this library.
std::optional<Color> PickCustomColor(HWND owner, Color start);

}  // namespace sorvex
