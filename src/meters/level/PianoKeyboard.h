#pragma once

#include <optional>
#include <vector>

#include "meters/level/PianoRollGraphMeterProperty.h"
#include "platform/Geometry.h"

namespace sorvex {

// A keyboard that stands at the left edge, its keys pointing to the right, and the row that each note has beside it.
struct PianoKeyboard {
    struct Key {
        int note;
        bool black;
        std::vector<Point> outline;
        int rowTop;
        int rowBottom;
    };
    struct OctaveLabel {
        int octave;
        Rect box;
    };

    std::vector<Key> keys;  // those that fit, from the bottom up
    std::vector<OctaveLabel> labels;
    int width = 0;  // the labels included
};

PianoKeyboard CalcPianoKeyboard(const TPianoRollGraphMeterProperty& settings, const Rect& rect);

// The height of the whole keyboard, unless its size follows the meter's.
std::optional<int> FixedKeyboardHeight(const TPianoRollGraphMeterProperty& settings);

}  // namespace sorvex
