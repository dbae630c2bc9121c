#pragma once

#include <array>

#include "meters/common/PlotScale.h"
#include "meters/level/GraphAspects.h"
#include "platform/Bitmap.h"

namespace sorvex {

// Decibels from 0 at the top down to `lowerLimit`. Unless it is `labelled`, only its grid is of use, and the plot
// fills the rectangle.
PlotScale CalcHistoryScale(Rect rect, int lowerLimit, const BitmapFont& font, bool labelled);

// One level's line through a history graph.
struct HistoryLine {
    Color color;
    std::array<int, 2> lastRows;  // of the last step and of the one before
};

// The paper of a graph of levels: its scale and grid, which scroll by a pixel with each step.
class HistoryGraph {
public:
    void LayOut(Canvas& canvas, const Rect& rect, const HistoryGraphProperty& settings, int lowerLimit,
                Color background);
    // It starts at the bottom.
    HistoryLine NewLine(Color color) const { return {color, {scale_.plot.bottom - 1, scale_.plot.bottom - 1}}; }

    // Once per frame. True when it has made room for a new column; the canvas is then clipped to the plot.
    bool Step(Bitmap& canvas, const HistoryGraphProperty& settings);
    // Joins the new column to the line. `retrace` draws its previous piece again, over what has covered that.
    void Extend(Canvas& canvas, HistoryLine& line, Extended db, bool retrace = false) const;

private:
    void PaintGrid(Canvas& canvas, const HistoryGraphProperty& settings) const;

    PlotScale scale_;
    Color background_ = kBlack;
    Extended pixelsPerDB_ = 0;  // negative
    int newColumn_ = 0;
    int towardOlder_ = 1;
    int frameCounter_ = 0;
    int stepsSinceLine_ = 0;
};

}  // namespace sorvex
