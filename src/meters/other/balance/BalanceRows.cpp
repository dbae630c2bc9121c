/*
 * Gives each pixel row that the spectrum reaches one bin at layout, then marks the lean of that
 * bin to the left or right of a centre line, as a dot, a bar or a joined line.
 */
#include "meters/other/balance/BalanceRows.h"

namespace sorvex {

BalanceRows::BalanceRows(BalanceDisplayType type, const FrequencyAxis& axis, const Rect& rect)
    : type_(KnownOr(type, BalanceDisplayType::Bars)), rect_(rect) {
    for (int row = 0; row < rect.Height(); ++row) {
        const int bin = UnlimitedBin(axis.FrequencyAt(row, rect.Height()));
        if (bin < kSampleCount) bins_.push_back(std::max(bin, 0));
    }
}

void BalanceRows::PaintGrid(Canvas& canvas) const {
    canvas.DrawLine({CenterX(), rect_.top}, {CenterX(), rect_.bottom});
}

void BalanceRows::PaintMarks(Bitmap& canvas, const BalanceReader& reader) const {
    std::optional<Point> previous;
    int y = rect_.bottom;
    for (const int bin : bins_) {
        // Silent rows count too, or the marks above them would slip down.
        --y;
        const auto mark = reader.At(bin);
        if (!mark) continue;
        const Point point{SafeRound(CenterX() + mark->lean * HalfWidthOf(rect_)), y};
        if (type_ == BalanceDisplayType::Dots) {
            if (rect_.Contains(point)) canvas.Pixels()[point] = mark->color;
            continue;
        }
        canvas.SetPen({ToColor(mark->color)});
        // A first mark is joined to itself, and a silent row leaves `previous` alone, so the line
        // bridges the gap.
        canvas.DrawLine(type_ == BalanceDisplayType::Bars ? Point{CenterX(), y} : previous.value_or(point), point);
        previous = point;
    }
}

}  // namespace sorvex
