#include "meters/level/PianoKeyboard.h"

#include <algorithm>
#include <span>

#include "meters/level/PianoNotes.h"

namespace sorvex {
namespace {

// Keys are measured in steps of 1 to 5 pixels.
constexpr int kKeyLength = 15;
constexpr int kWhiteKeyHeight = 3;
constexpr int kOctaveHeight = 7 * kWhiteKeyHeight;
constexpr int kLargestStep = static_cast<int>(KeyboardSize::Largest);

constexpr int kLabelWidth = 15;  // pixels

// From the bottom left corner of a white key; a black key belongs to the white one below it.
// The second point of each is its top.
constexpr Point kLowerWhite[]{{15, 0}, {15, -3}, {9, -3}, {9, -2}, {0, -2}, {0, 0}};
constexpr Point kMiddleWhite[]{{15, 0}, {15, -3}, {9, -3}, {9, -2}, {0, -2}, {0, -1}, {9, -1}, {9, 0}};
constexpr Point kUpperWhite[]{{15, 0}, {15, -3}, {0, -3}, {0, -1}, {9, -1}, {9, 0}};
constexpr Point kBlackKey[]{{9, -2}, {9, -4}, {0, -4}, {0, -2}};

struct KeyShape {
    std::span<const Point> outline;
    int whiteKeysBelow;
    int spareRank;  // the pixels that do not share out equally among an octave's rows go to the lowest ranks
};
constexpr std::array<KeyShape, kNotesPerOctave> kShapes{{
    {kLowerWhite, 0, 0},  // C
    {kBlackKey, 0, 7},
    {kMiddleWhite, 1, 6},  // D
    {kBlackKey, 1, 10},
    {kUpperWhite, 2, 2},  // E
    {kLowerWhite, 3, 3},  // F
    {kBlackKey, 3, 8},
    {kMiddleWhite, 4, 4},  // G
    {kBlackKey, 4, 9},
    {kMiddleWhite, 5, 5},  // A
    {kBlackKey, 5, 11},
    {kUpperWhite, 6, 1},  // B
}};

std::optional<int> FixedStep(const IPropKeyboardSize& settings) {
    const int step = LowSevenBits(static_cast<std::uint8_t>(settings.GetKeyboardSize()));
    return step >= 1 && step <= kLargestStep ? std::optional(step) : std::nullopt;
}

// The smallest keyboard that fills the height.
int AutomaticStep(int octaves, int height) {
    const int perStep = octaves * kOctaveHeight;
    return std::clamp((height + perStep - 1) / perStep, 1, kLargestStep);
}

// Adds the keys whose tops do not lie above `top`.
void AddOctave(PianoKeyboard& keyboard, int octave, Point origin, int step, int top) {
    const int height = kOctaveHeight * step;
    int rowBottom = origin.y;
    for (int note = octave * kNotesPerOctave; const KeyShape& shape : kShapes) {
        std::vector<Point> outline;
        for (const auto [x, y] : shape.outline)
            outline.push_back(origin + Point{x * step, (y - shape.whiteKeysBelow * kWhiteKeyHeight) * step});
        if (outline[1].y < top) return;

        const int rowTop = rowBottom - height / kNotesPerOctave - (shape.spareRank < height % kNotesPerOctave ? 1 : 0);
        keyboard.keys.push_back(
            {note++, shape.outline.data() == kBlackKey, std::move(outline), std::max(rowTop, top), rowBottom});
        rowBottom = rowTop;
    }
}

}  // namespace

PianoKeyboard CalcPianoKeyboard(const TPianoRollGraphMeterProperty& settings, const Rect& rect) {
    const OctaveRange octaves = OctaveRange::ShownBy(settings);
    const int step = FixedStep(settings).value_or(AutomaticStep(octaves.Count(), rect.Height() - 1));
    const int labelWidth = settings.GetShowOctaveLabel() ? kLabelWidth : 0;

    PianoKeyboard keyboard{.width = labelWidth + kKeyLength * step + 1};
    Point origin{rect.left + labelWidth, rect.bottom - 1};
    for (int octave = octaves.first; octave <= octaves.last; ++octave, origin.y -= kOctaveHeight * step) {
        const std::size_t before = keyboard.keys.size();
        AddOctave(keyboard, octave, origin, step, rect.top);
        if (labelWidth > 0 && keyboard.keys.size() > before)
            keyboard.labels.push_back(
                {octave, {rect.left, keyboard.keys.back().outline[1].y, origin.x + 1, origin.y + 1}});
    }
    return keyboard;
}

std::optional<int> FixedKeyboardHeight(const TPianoRollGraphMeterProperty& settings) {
    const auto step = FixedStep(settings);
    if (!step) return std::nullopt;
    return OctaveRange::ShownBy(settings).Count() * kOctaveHeight * *step + 1;
}

}  // namespace sorvex
