/*
 * Works out where a spectrogram's plot, axis lines, ticks and labels go, without drawing them.
 * CalcSpectrogramScale first takes the room for labels off the rectangle; the two helpers then
 * append to the same PlotScale and read its plot, which must be final by then.
 */
#include "meters/level/SpectrogramScale.h"

#include "engine/drawing/Frame.h"

namespace sorvex {
namespace {

void AddFrequencyMarks(PlotScale& scale, const FrequencyAxis& axis, int textHeight) {
    const Rect& plot = scale.plot;
    const int x = plot.left - 1;
    const auto addLabel = [&](int frequency, int top) {
        scale.labels.push_back({FormatFrequencyLabel(frequency), Rect::At({x - kLabelToAxis, top}, {0, textHeight})});
    };

    // The lowest label is centred on the plot's bottom edge, while the highest starts at its top
    // edge.
    const int lowTop = plot.bottom - textHeight / 2;
    int floor = lowTop - kLabelGap;  // further labels end above it
    addLabel(axis.low, lowTop);
    scale.marks.push_back(Across(plot.top, x - kLongTick + 1, x));
    // On a linear axis the top label gives way if it would reach the lowest one; a logarithmic
    // axis has it in any case.
    if (axis.logarithmic || plot.top + textHeight < floor) addLabel(axis.high, plot.top);

    if (!axis.logarithmic) {
        for (const auto [frequency, offset] :
             axis.LinearTicks(plot.Height(), plot.Height() / (textHeight + kLabelGap))) {
            const int y = plot.bottom - offset;
            const int top = y - textHeight / 2;
            scale.marks.push_back(Across(y, x - kLongTick + 1, x));
            if (top + textHeight < floor) addLabel(frequency, top);
        }
        return;
    }

    const int ceiling = plot.top + textHeight + kLabelGap;
    for (const auto [frequency, offset] : axis.LogarithmicTicks(plot.Height())) {
        const int y = plot.bottom - offset;
        const int top = y - textHeight / 2;
        // Ticks are taken from the bottom up, and each label raises `floor`, so the next one must
        // clear it as well as the top label. A tick without room stays, but short.
        const bool labelled = top > ceiling && top + textHeight < floor;
        scale.marks.push_back(Across(y, x, x - (labelled ? kLongTick : kShortTick)));
        if (!labelled) continue;
        addLabel(frequency, top);
        floor = top - kLabelGap;
    }
}

void AddAgeLabels(PlotScale& scale, ScrollDirection direction, int top, int textHeight) {
    constexpr int kPitch = 25;
    const int axisX = scale.plot.left - 1;
    // One label for every 25 pixels. With the axis at 100 and the right edge at 201, ages 1 to 4
    // fit: at 176, 151, 126 and 101 when scrolling to the left, and at 125 to 200 otherwise.
    for (int age = 1; age * kPitch < scale.plot.right - axisX; ++age) {
        const int x =
            direction == ScrollDirection::RightToLeft ? scale.plot.right - age * kPitch : axisX + age * kPitch;
        scale.labels.push_back({std::to_wstring(-age), Rect::At({x, top}, {0, textHeight})});
    }
}

}  // namespace

PlotScale CalcSpectrogramScale(Rect rect, const FrequencyAxis& axis, ScrollDirection direction,
                               const BitmapFont& font) {
    if (!GetFrameTheme().IsRounded()) rect = InsetVertically(rect);
    const Size text = font.Measure(kWidestFrequencyLabel);
    const Point origin{rect.left + text.width + kLabelToAxis, rect.bottom - text.height - 3};
    PlotScale scale{.plot = {origin.x + 1, rect.top, rect.right, origin.y}};
    // Leaves before ticks are sought for a plot without area; the result then has no marks or
    // labels either.
    if (scale.plot.IsEmpty()) return {};

    scale.marks = {Upright(origin.x, rect.top, origin.y), Across(origin.y, origin.x - kLongTick + 1, rect.right)};
    AddFrequencyMarks(scale, axis, text.height);
    AddAgeLabels(scale, direction, rect.bottom - text.height, text.height);
    return scale;
}

}  // namespace sorvex
