/*
 * Aligns and sizes the selected positions. The rules are written for the horizontal axis: Along
 * turns the rectangles for the vertical one, and turning them again restores them. AlignSelected
 * copies the bounds of the selection, AlignRects turns and sorts them for Align, and the results
 * go back to the positions by index. SizeSelected works on the positions directly.
 */
#include "engine/presets/design/LayoutCommands.h"

#include <algorithm>
#include <numeric>

namespace sorvex {
namespace {

// Rectangles turned to the horizontal axis, with the one that the others follow first.
using Row = std::span<Rect* const>;

int SortKey(const Rect& turned, Axis axis, AlignCommand command) {
    switch (command) {
        case AlignCommand::Start: return Along(axis, turned).top;  // on either axis, the topmost leads
        // Still turned, so the topmost leads on the horizontal axis and the leftmost on the
        // vertical.
        case AlignCommand::Center: return turned.top;
        case AlignCommand::End: return -turned.right;
        default: return turned.left;
    }
}

void SetLeft(Rect* rect, int left) {
    *rect = rect->Moved({left - rect->left, 0});
}

int TotalWidth(Row row) {
    return std::accumulate(row.begin(), row.end(), 0, [](int sum, const Rect* rect) { return sum + rect->Width(); });
}

// With the same gap before, between and behind them.
void Spread(Row row, int from, int to) {
    // Widths of 20 and 30 between 0 and 100 give a gap of (100 - 50) / 3 = 16 and left edges at 16
    // and 52; the remainder stays behind the last. Where they do not fit, the gap can turn
    // negative and they overlap.
    const int gap = (to - from - TotalWidth(row)) / (static_cast<int>(row.size()) + 1);
    for (Rect* rect : row) {
        SetLeft(rect, from + gap);
        from = rect->right;
    }
}

void Align(Row row, int areaWidth, AlignCommand command) {
    // Copies, because placing the row moves the very rectangles that the formulas below refer to.
    const Rect first = *row.front();
    const Rect last = *row.back();
    const auto placeEach = [row](auto left) {
        for (Rect* rect : row) SetLeft(rect, left(*rect));
    };
    switch (command) {
        case AlignCommand::Start: return placeEach([&](const Rect&) { return first.left; });
        case AlignCommand::Center:
            return placeEach([&](const Rect& r) { return first.left + first.Width() / 2 - r.Width() / 2; });
        case AlignCommand::End: return placeEach([&](const Rect& r) { return first.right - r.Width(); });
        case AlignCommand::ScreenCenter: {
            const int span = last.right - first.left;
            // A single rectangle has both widths halved apart, which can differ by a pixel: 51
            // wide in 100, it starts at 50 - 25 = 25, while a group of that span starts at 49 / 2
            // = 24.
            const int left = row.size() == 1 ? areaWidth / 2 - span / 2 : (areaWidth - span) / 2;
            return placeEach([&](const Rect& r) { return r.left - first.left + left; });
        }
        case AlignCommand::EqualSpacing:
            // The outer two stay put. With a single rectangle, size() - 2 would wrap around.
            if (row.size() > 2) Spread(row.subspan(1, row.size() - 2), first.right, last.left);
            return;
        case AlignCommand::ScreenEqualSpacing: return Spread(row, 0, areaWidth);
        case AlignCommand::Join:
            // Goes from the front, as each one needs the final right edge of the one before it.
            for (std::size_t i = 1; i < row.size(); ++i)
                *row[i] = Rect::At({row[i - 1]->right, first.top}, row[i]->Extent());
            return;
    }
}

}  // namespace

void AlignRects(std::span<Rect> rects, Size area, Axis axis, AlignCommand command) {
    if (rects.empty()) return;
    std::vector<Rect*> row;
    // The row holds pointers, so sorting it leaves the rectangles at their indices, by which
    // AlignSelected matches them to the positions.
    for (Rect& rect : rects) row.push_back(&(rect = Along(axis, rect)));
    std::ranges::stable_sort(row, {}, [&](const Rect* rect) { return SortKey(*rect, axis, command); });
    Align(row, Along(axis, area).width, command);
    for (Rect& rect : rects) rect = Along(axis, rect);
}

void AlignSelected(const DesignPage& page, Axis axis, AlignCommand command) {
    const Positions selection = page.Selection();
    std::vector<Rect> rects(selection.size());
    std::ranges::transform(selection, rects.begin(), &PositionRef::Bounds);
    AlignRects(rects, page.area, axis, command);
    for (std::size_t i = 0; i < rects.size(); ++i) selection[i]->SetTopLeft(rects[i].TopLeft());
}

void SizeSelected(const DesignPage& page, Axis axis, SizeCommand command) {
    const Positions selection = page.Selection();
    // Neither minmax nor the division by the count can take an empty selection.
    if (selection.empty()) return;
    const auto span = [axis](PositionRef position) { return Along(axis, position.Bounds()).Width(); };
    const auto [smallest, largest] = std::ranges::minmax(selection, {}, span);
    const int size = command == SizeCommand::Shared ? Along(axis, page.area).width / static_cast<int>(selection.size())
                                                    : span(command == SizeCommand::Smallest ? smallest : largest);
    for (const PositionRef position : selection) {
        position->MoveEdge(axis == Axis::Horizontal ? Edge::Right : Edge::Bottom,
                           Along(axis, position.Bounds()).left + size);
    }
}

}  // namespace sorvex
