/*
 * Draws the chosen figures with one pen and one brush onto a bitmap. The pen comes first, because
 * its width decides how far the figures are inset to keep thick lines inside. Filled figures are
 * drawn before the single and the spread lines, which they would otherwise cover. Single lines
 * take their ends from a table indexed by the figure's number.
 */
#include "meters/other/shape/ShapeDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace sorvex {
namespace {

// Row by row.
enum Anchor { kTopLeft, kTop, kTopRight, kLeftSide, kCenter, kRightSide, kBottomLeft, kBottom, kBottomRight };

// In the order of their figures.
constexpr std::pair<Anchor, Anchor> kSegments[] = {
    {kTopLeft, kBottomLeft},  {kTopLeft, kTopRight},      {kTopRight, kBottomRight}, {kBottomLeft, kBottomRight},
    {kTopLeft, kBottomRight}, {kTopRight, kBottomLeft},   {kTopLeft, kTop},          {kTop, kTopRight},
    {kTopRight, kRightSide},  {kRightSide, kBottomRight}, {kBottomRight, kBottom},   {kBottom, kBottomLeft},
    {kBottomLeft, kLeftSide}, {kLeftSide, kTopLeft},      {kTopLeft, kCenter},       {kTopRight, kCenter},
    {kBottomLeft, kCenter},   {kBottomRight, kCenter},    {kLeftSide, kCenter},      {kTop, kCenter},
    {kRightSide, kCenter},    {kBottom, kCenter},         {kLeftSide, kTop},         {kTop, kRightSide},
    {kRightSide, kBottom},    {kBottom, kLeftSide},
};
// The table index is the figure's number. This catches a missing or extra entry, but two swapped
// entries would still pass and draw each other's line.
static_assert(std::ssize(kSegments) == static_cast<int>(ShapeFigure::HorizontalLines));

// The figures are inset by half a line, but their middles are measured with the full size.
struct Area {
    Rect rect;
    Size fullSize;

    // Relies on the order of Anchor: kRightSide is 5, so 5 % 3 picks the right column and 5 / 3
    // the middle row. The right and bottom edges lie one past the last pixel, hence the - 1.
    Point At(Anchor anchor) const {
        const std::array columns{rect.left, rect.left + fullSize.width / 2, rect.right - 1};
        const std::array rows{rect.top, rect.top + fullSize.height / 2, rect.bottom - 1};
        return {columns[anchor % 3], rows[anchor / 3]};
    }

    // A point outside the area, clockwise from straight up.
    Point Toward(int degrees) const {
        // Only the direction of the point matters to an arc, and a large radius keeps rounding to
        // whole pixels from turning the angle much.
        const Extended radians = degrees * std::numbers::pi_v<Extended> / 180;
        const int radius = std::max(fullSize.width, fullSize.height);
        return At(kCenter) + Point{SafeRound(radius * std::sin(radians)), SafeRound(-radius * std::cos(radians))};
    }
};

Area AreaOf(Size size, int lineWidth) {
    // A pen of width 4 is inset by 2 before and 1 behind, one of width 1 by nothing.
    const int before = lineWidth / 2;
    const int behind = std::max(lineWidth - 1 - before, 0);
    return {{before, before, size.width - behind, size.height - behind}, size};
}

// Calls `draw` with the offset of each line.
void SpreadLines(std::uint8_t storedCount, int extent, auto draw) {
    const int count = LowSevenBits(storedCount);
    // Half of what the division leaves over goes before the first line: 3 lines over 103 pixels
    // lie at 26, 51 and 76.
    const int step = extent / (count + 1);
    for (int i = 1; i <= count; ++i) draw(step * i + extent % (count + 1) / 2);
}

}  // namespace

void DrawShapeFigures(Bitmap& canvas, const IPropShape& settings, Color line, Color fill) {
    canvas.SetPen(settings.GetLinePen(line));
    // SetBrush sets the background mode too, so the mode has to be changed after it.
    canvas.SetBrush(settings.GetFillBrush(fill));
    // Else a solid fill would also close the gaps of a hatched line.
    SetBkMode(canvas.Handle(), TRANSPARENT);
    const Area area = AreaOf(canvas.Extent(), canvas.GetPen().width);
    const Rect& rect = area.rect;
    const ShapeFigures figures = settings.GetShapeTypes();

    if (figures.Has(ShapeFigure::Rectangle)) canvas.Rectangle(rect);
    if (figures.Has(ShapeFigure::RoundRectangle)) canvas.RoundRect(rect, LowSevenBits(settings.GetRoundnessSize()));
    if (figures.Has(ShapeFigure::Ellipse)) canvas.Ellipse(rect);
    if (figures.Has(ShapeFigure::Arc))
        canvas.Arc(rect, area.Toward(settings.GetArcAngleBegin()), area.Toward(settings.GetArcAngleEnd()));
    for (int i = 0; i < std::ssize(kSegments); ++i) {
        if (figures.Has(ShapeFigure{i})) canvas.DrawLine(area.At(kSegments[i].first), area.At(kSegments[i].second));
    }
    if (figures.Has(ShapeFigure::HorizontalLines)) {
        SpreadLines(settings.GetLineCountHorz(), canvas.Height(), [&](int y) {
            canvas.DrawLine({rect.left, rect.top + y}, {rect.right, rect.top + y});
        });
    }
    if (figures.Has(ShapeFigure::VerticalLines)) {
        SpreadLines(settings.GetLineCountVert(), canvas.Width(), [&](int x) {
            canvas.DrawLine({rect.left + x, rect.top}, {rect.left + x, rect.bottom});
        });
    }
}

}  // namespace sorvex
