/*
 * Works out where the plot of a waveform lies and which labels, ticks and grid lines go with it,
 * without drawing anything. CalcWaveScopeScale fixes the plot rectangle first, because the level
 * marks and the time lines are both measured from it and added to the same scale. An empty plot
 * gives an empty scale.
 */
#include "meters/level/WaveScopeScale.h"

#include "foundation/Levels.h"

namespace sorvex {
namespace {

void AddLevelMarks(PlotScale& scale, int left, Size text) {
    constexpr int kLowestDB = -40;
    const Rect& plot = scale.plot;
    const int x = plot.left - 1;
    const int half = plot.Height() / 2;
    const int middle = plot.top + half;
    const auto mark = [&](std::wstring label, int labelTop, const Line& tick) {
        scale.labels.push_back({std::move(label), Rect::At({left, labelTop}, text)});
        scale.marks.push_back(tick);
        scale.grid.push_back(Across(tick.from.y, plot.left, plot.right));
    };

    const int silenceTop = middle - text.height / 2;
    mark(L"-~", silenceTop, Across(middle, x - kLongTick + 1, x));

    int lastBottom = -2;
    for (int db = 0; db >= kLowestDB; --db) {
        const int level = DecibelToLevel(db);
        const int upper = middle - ScaleInt(level, 0, kFullScaleLevel, 0, half);
        // Skips a level whose label would touch the one above it or the silence label. The lower
        // half mirrors the upper, so one test does for both.
        if (upper <= lastBottom + 1 || upper + text.height >= silenceTop - 1) continue;
        // Mapping from 1 and taking 1 off puts full scale at middle + half - 1, the plot's last
        // row, since plot.bottom lies outside.
        const int lower = middle + ScaleInt(level, 1, kFullScaleLevel, 1, half) - 1;
        mark(std::to_wstring(db), upper, Across(upper, x, x - kLongTick));
        mark(std::to_wstring(db), lower - text.height + 1, Across(lower, x, x - kLongTick));
        lastBottom = upper + text.height;
    }
}

void AddTimeLines(PlotScale& scale, bool labelled) {
    constexpr int kSamplesPerLine = 44;
    const Rect& plot = scale.plot;
    const int step = ScaleInt(kSamplesPerLine, 0, kSampleCount, 0, plot.Width());
    // A step of 0 would keep the loop below from ending.
    if (step < 2) return;
    // With labels the axis stands for the first line.
    for (int x = plot.left + (labelled ? step - 1 : 0); x < plot.right; x += step)
        scale.grid.push_back(Upright(x, plot.top, plot.bottom));
}

}  // namespace

PlotScale CalcWaveScopeScale(const Rect& rect, const BitmapFont& font, bool labelled) {
    const Size text = font.Measure(L"-99");
    // Even, so that both halves are equal: 101 rows give 100, or 98 when labelled.
    const int height = 2 * (rect.Height() / 2 - (labelled ? 1 : 0));
    const int top = rect.top + (rect.Height() - height) / 2;
    const int axisX = labelled ? rect.left + text.width + kLabelToAxis : rect.left - 1;
    PlotScale scale{.plot = {axisX + 1, top, rect.right, top + height}};
    if (scale.plot.IsEmpty()) return {};

    scale.marks = {Upright(axisX, top, top + height)};
    AddLevelMarks(scale, rect.left, text);
    AddTimeLines(scale, labelled);
    return scale;
}

}  // namespace sorvex
