/*
 * Lays out and scrolls the background of a level graph and joins new values to its lines. LayOut
 * must come first, as it caches the scale, the column for new values and the pixels per decibel.
 * After that Step runs in each frame, and only when it returns true may each line be extended,
 * once, into the column it has cleared.
 */
#include "meters/level/HistoryGraph.h"

#include <algorithm>
#include <utility>

#include "meters/common/Scrolling.h"

namespace sorvex {

PlotScale CalcHistoryScale(Rect rect, int lowerLimit, const BitmapFont& font, bool labelled) {
    const Size text = font.Measure(L"-00");
    if (labelled) rect = InsetVertically(rect);
    // Without labels the axis falls one pixel outside the rectangle, so that the plot starts
    // exactly at its left edge.
    const int x = labelled ? rect.left + text.width + kLabelToAxis : rect.left - 1;
    const int foot = rect.bottom - 1;
    PlotScale scale{.plot = {x + 1, rect.top, rect.right, rect.bottom}};
    if (scale.plot.IsEmpty()) return {};

    const int range = -lowerLimit;
    const int slots = std::max(rect.Height() / (text.height + kLabelGap), 1);
    // For a range of 40 in 100 rows with text 10 high, slots is 100 / 15 = 6, step is 5 and
    // labelGap is 7. Ticks then come every 5 dB, and labels at 0, 10, 20 and so on, on the first
    // tick at least 7 dB past the last label.
    const int step = range / slots >= 7 ? 10 : std::clamp(range / slots, 1, 5);
    const int labelGap = (range + slots - 1) / slots;

    scale.marks = {Upright(x, rect.top, foot), Across(foot, x - kLongTick + 1, x + 1)};
    for (int depth = 0, nextLabel = 0;; depth += step) {
        const int y = rect.top + SafeRound(Extended(depth) * rect.Height() / range);
        if (y >= foot) break;
        const bool major = depth >= nextLabel;
        scale.marks.push_back(Across(y, x, x - (major ? kLongTick : kShortTick)));
        scale.grid.push_back(Across(y, x + 1, rect.right - 1));
        if (!major) continue;
        // A label that would reach the bottom is left out, but its long tick stays.
        if (y + text.height < rect.bottom)
            scale.labels.push_back({std::to_wstring(-depth), Rect::At({rect.left, y}, text)});
        nextLabel = depth + labelGap;
    }
    scale.grid.push_back(Across(foot, x + 1, rect.right - 1));
    return scale;
}

void HistoryGraph::LayOut(Canvas& canvas, const Rect& rect, const HistoryGraphProperty& settings, int lowerLimit,
                          Color background) {
    const BitmapFont& font = BitmapFont::Of(settings.GetInplantFontType());
    const bool labelled = settings.GetBoolValue(Option::ShowScale);
    const bool leftward = settings.GetScrollDirection() == ScrollDirection::RightToLeft;
    scale_ = CalcHistoryScale(rect, lowerLimit, font, labelled);
    background_ = background;
    // With 160 rows and a limit of -80 this is -2, so -30 dB lies 60 rows below the top.
    pixelsPerDB_ = Extended(rect.Height()) / lowerLimit;
    newColumn_ = leftward ? scale_.plot.right - 1 : scale_.plot.left;
    towardOlder_ = leftward ? -1 : 1;

    canvas.FillRect(rect, background);
    if (labelled) scale_.Paint(canvas, font, settings.GetColor(ColorSlot::Scale));
    if (settings.GetBoolValue(Option::ShowGrid)) PaintGrid(canvas, settings);
}

bool HistoryGraph::Step(Bitmap& canvas, const HistoryGraphProperty& settings) {
    // The step falls on the first frame of each interval: with 3, frames 0, 3, 6 and so on. An
    // interval of 0 resets the counter at once and acts like 1.
    const int frame = frameCounter_++;
    if (frameCounter_ >= LowSevenBits(settings.GetUpdateInterval())) frameCounter_ = 0;
    if (frame != 0 || scale_.plot.IsEmpty()) return false;

    // LayOut draws an upright line in the newest column, and the count starts at 0, so the next
    // line comes a full interval later and keeps the spacing.
    stepsSinceLine_ = (stepsSinceLine_ + 1) % settings.GetVertLineIntervalInUse();
    const bool grid = settings.GetBoolValue(Option::ShowGrid);
    const Color gridColor = settings.GetColor(ColorSlot::Grid);
    const Rect column = ScrollPlot(canvas, scale_.plot, settings.GetScrollDirection());
    canvas.FillRect(column, grid && stepsSinceLine_ == 0 ? gridColor : background_);
    if (grid) {
        const PixelView pixels = canvas.Pixels();
        // Only the new column needs its grid pixels; those of older columns have moved along with
        // the picture.
        for (const Line& line : scale_.grid) pixels[{newColumn_, line.from.y}] = ToPixel(gridColor);
    }
    canvas.IntersectClip(scale_.plot);
    return true;
}

void HistoryGraph::Extend(Canvas& canvas, HistoryLine& line, Extended db, bool retrace) const {
    // Levels above 0 dB stay on the top row, and those below the limit on the bottom row.
    const int y = scale_.plot.top + std::clamp(SafeRound(db * pixelsPerDB_), 0, scale_.plot.Height() - 1);
    canvas.SetPen({line.color});
    // Drawn from new to old, so that the retraced piece can go on from the point of the last step.
    canvas.DrawLine({newColumn_, y}, {newColumn_ + towardOlder_, line.lastRows[0]});
    if (retrace) canvas.LineTo({newColumn_ + 2 * towardOlder_, line.lastRows[1]});
    line.lastRows = {y, line.lastRows[0]};
}

void HistoryGraph::PaintGrid(Canvas& canvas, const HistoryGraphProperty& settings) const {
    // This also selects the grid pen that the upright lines below are drawn with.
    scale_.PaintGrid(canvas, settings.GetColor(ColorSlot::Grid));
    for (int age = 0; age < scale_.plot.Width(); age += settings.GetVertLineIntervalInUse()) {
        const int x = newColumn_ + age * towardOlder_;
        canvas.DrawLine({x, scale_.plot.top}, {x, scale_.plot.bottom});
    }
}

}  // namespace sorvex
