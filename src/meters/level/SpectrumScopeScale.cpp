/*
 * Works out the plot, grid, ticks and labels of a spectrum scope, with decibels down the left side
 * and frequencies along the bottom. CalcSpectrumScopeScale settles the plot first, because
 * AddDecibelMarks and FrequencyMarker measure from it as they append to the same PlotScale.
 * Frequency labels are placed in an order that lets later ones give way to those already there.
 */
#include "meters/level/SpectrumScopeScale.h"

#include <algorithm>

#include "engine/drawing/Frame.h"

namespace sorvex {
namespace {

void AddDecibelMarks(PlotScale& scale, Size text) {
    constexpr int kRangeDB = 80;
    const Rect& plot = scale.plot;
    const int x = plot.left - 1;
    // At least one slot, so that the divisions below hold in a plot lower than a line of text.
    const int slots = std::max(plot.Height() / (text.height + kLabelGap), 1);
    const int perSlot = kRangeDB / slots;
    const int step = perSlot >= 7 ? 10 : perSlot >= 3 ? 5 : perSlot == 2 ? 2 : 1;
    const int gap = (kRangeDB + slots - 1) / slots;
    // Rounds the decibels each label needs up to a multiple of the step. Three slots need 27 dB
    // each, which in steps of 10 becomes 30, so the labels are 0, -30 and -60.
    const int pitch = (gap + step - 1) / step * step;

    for (int depth = 0;; depth += pitch) {
        const int y = plot.top + SafeRound(Extended(depth) * plot.Height() / kRangeDB);
        // Ends the loop: at 80 dB `y` is the plot's bottom, if rounding has not reached it
        // earlier.
        if (y >= plot.bottom) break;
        scale.labels.push_back({std::to_wstring(-depth), Rect::At({x - kLabelToAxis - text.width, y}, text)});
        scale.marks.push_back(Across(y, x, x - kLongTick));
        scale.grid.push_back(Across(y, plot.left, plot.right));
    }
}

// Marks the frequencies along the bottom, whose labels end at `bottom`.
class FrequencyMarker {
public:
    // Keeps references to the scale and the font, so both must outlive the marker.
    FrequencyMarker(PlotScale& scale, const BitmapFont& font, int bottom)
        : scale_(scale), font_(font), bottom_(bottom) {}

    void Mark(const FrequencyAxis& axis) {
        const int width = TextWidth(axis.low);
        // Centres the lowest label on the axis and keeps its right edge, which the other labels
        // must clear.
        const int lowRight = AxisX() - width / 2 + width;
        AddLabel(axis.low, lowRight);
        axis.logarithmic ? MarkLogarithmic(axis, lowRight) : MarkLinear(axis, lowRight);
    }

private:
    int AxisX() const { return scale_.plot.left - 1; }
    int Length() const { return scale_.plot.right - AxisX(); }
    int TextWidth(int frequency) const { return font_.Measure(FormatFrequencyLabel(frequency)).width; }

    void AddLabel(int frequency, int right) {
        // Left and right are equal: the box gives only the edge at which the text ends.
        scale_.labels.push_back({FormatFrequencyLabel(frequency), {right, bottom_ - font_.Height(), right, bottom_}});
    }

    void AddTick(int x, int length) {
        const Rect& plot = scale_.plot;
        scale_.marks.push_back(Upright(x, plot.bottom, plot.bottom + length));
        scale_.grid.push_back(Upright(x, plot.bottom - 1, plot.top));
    }

    void MarkLogarithmic(const FrequencyAxis& axis, int lastRight) {
        const int right = scale_.plot.right;
        AddLabel(axis.high, right);
        AddTick(right - 1, kLongTick);
        // The highest label is placed first, and the others must end before it begins.
        const int limit = right - TextWidth(axis.high) - 1;
        for (const auto [frequency, offset] : axis.LogarithmicTicks(Length())) {
            const int x = AxisX() + offset;
            const bool labelled = x - TextWidth(frequency) > lastRight && x < limit;
            AddTick(x, labelled ? kLongTick : kShortTick);
            // The label ends at its tick, and that edge becomes the new bound. After a label at
            // 100, a tick at 115 with text 20 wide would start at 95, so it gets only a short
            // tick.
            if (labelled) AddLabel(frequency, lastRight = x);
        }
    }

    void MarkLinear(const FrequencyAxis& axis, int lowRight) {
        const int width = font_.Measure(kWidestFrequencyLabel).width;
        const auto mark = [&](int frequency, int x) {
            AddTick(x, kLongTick);
            // Checks only against the lowest label; the distance between ticks comes from the
            // number asked for below, based on the widest label.
            if (x + 1 - width > lowRight) AddLabel(frequency, x + 1);
        };
        mark(axis.high, scale_.plot.right - 1);
        for (const auto [frequency, offset] : axis.LinearTicks(Length(), Length() / (width + 4)))
            mark(frequency, AxisX() + offset);
    }

    PlotScale& scale_;
    const BitmapFont& font_;
    int bottom_;
};

}  // namespace

PlotScale CalcSpectrumScopeScale(Rect rect, const FrequencyAxis& axis, const BitmapFont& font, bool labelled) {
    const Size text = font.Measure(L"-00");
    PlotScale scale{.plot = rect};
    // A reference, so what is assigned to `plot` below changes the scale, while `rect` keeps the
    // outer bounds.
    Rect& plot = scale.plot;
    if (labelled) {
        if (!GetFrameTheme().IsRounded()) rect = InsetVertically(rect);
        const Point origin{rect.left + text.width + kLabelToAxis, rect.bottom - text.height - kLongTick};
        plot = {origin.x + 1, rect.top, rect.right - 1, origin.y};
        scale.marks = {Upright(origin.x, plot.top, origin.y + kLongTick), Across(origin.y, origin.x, plot.right)};
    } else {
        // Without room for labels the plot fills the rectangle, and its left and bottom lines
        // belong to the grid.
        scale.grid = {Upright(plot.left, plot.top, plot.bottom - 1), Across(plot.bottom - 1, plot.left, plot.right)};
    }
    if (plot.IsEmpty()) return {};

    AddDecibelMarks(scale, text);
    // Uses the bottom of `rect` after any inset, so the labels stand below the plot and within the
    // frame.
    FrequencyMarker(scale, font, rect.bottom).Mark(axis);
    return scale;
}

}  // namespace sorvex
