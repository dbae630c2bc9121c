/*
 * Works out where meters lie and writes the result into their positions as bounds. CenterMeter and
 * AutoStack compute a layout from the area alone, while Rearrange adapts stored design rectangles
 * and PlaceNewMeters cascades the positions that have none. A meter's positions form a row or a
 * column of equal cells. Bounds are read back after being set, because a position may end up with
 * another size than it was asked to take.
 */
#include "engine/presets/MeterLayout.h"

#include <algorithm>

namespace sorvex {
namespace {

const Rect& Bounds(const TCustomMeter& meter, int index) {
    return meter.GetDisplayPosition(index).GetBoundsRect();
}

const Rect& FirstBounds(const TCustomMeter& meter) {
    return Bounds(meter, 0);
}

const Rect& LastBounds(const TCustomMeter& meter) {
    return Bounds(meter, meter.GetPositionCount() - 1);
}

// Where the first of `count` cells begins on an axis, and the room between them.
struct Run {
    int start;
    int gap;
};

Run CenterRun(int length, int cell, int count, Spacing spacing) {
    // Even gaps count the room before the first and after the last cell too. For length 300 and
    // three cells of 50 this is 150 / 4 = 37, used as start and gap. Fixed spacing of 10 starts at
    // (300 - 150 - 20) / 2 = 65.
    const int evenGap = (length - count * cell) / (count + 1);
    if (count > 1 && spacing.automatic && evenGap > 0) return {evenGap, evenGap};
    // Turns negative when the cells don't fit, which the callers detect by the first edge lying
    // below 0.
    return {(length - count * cell - (count - 1) * spacing.pixels) / 2, spacing.pixels};
}

// Both tell whether the positions fit. A lone position always does.
bool PlaceRow(TCustomMeter& meter, Size cell, int areaWidth, int top, Spacing spacing) {
    auto [left, gap] = CenterRun(areaWidth, cell.width, meter.GetPositionCount(), spacing);
    for (int i = 0; i < meter.GetPositionCount(); ++i) {
        meter.GetDisplayPosition(i).SetBoundsRect(Rect::At({left, top}, cell));
        // Taken from the actual bounds, so a cell that came out wider still pushes the next one
        // along.
        left = Bounds(meter, i).right + gap;
    }
    return meter.GetPositionCount() == 1 || (FirstBounds(meter).left >= 0 && LastBounds(meter).right <= areaWidth);
}

bool PlaceColumn(TCustomMeter& meter, Size cell, Size area, Run run) {
    int top = run.start;
    for (int i = 0; i < meter.GetPositionCount(); ++i) {
        meter.GetDisplayPosition(i).SetBoundsRect(Rect::At({(area.width - cell.width) / 2, top}, cell));
        top = Bounds(meter, i).bottom + run.gap;
    }
    const Rect& first = FirstBounds(meter);
    const Rect& last = LastBounds(meter);
    // Unlike a row, a column is checked on all four sides, as its run may leave the area at the
    // bottom.
    return meter.GetPositionCount() == 1 ||
           (first.left >= 0 && first.top >= 0 && last.right <= area.width && last.bottom <= area.height);
}

// The share of `length` that each of a meter's positions gets.
int Share(int length, const TCustomMeter& meter, Spacing spacing) {
    // Needs at least one position, since the count is the divisor.
    const int count = meter.GetPositionCount();
    return (length - (count - 1) * spacing.pixels) / count;
}

// Gives the meter its least height, and returns the height that it takes in the stack.
int SizeForStack(TCustomMeter& meter, Size area, UserAlignment alignment, Spacing horz) {
    // The placing done here is provisional and serves to find the size; PlaceInStack later reuses
    // the extent of the first position.
    const int count = meter.GetPositionCount();
    const auto cell = [&](int width) {
        return meter.AdjustSize({meter.LimitSize({width, 0}).width, meter.GetMinSizeWithFrame().height});
    };
    if (alignment != UserAlignment::Columns) {
        const bool fits = PlaceRow(meter, cell(Share(area.width, meter, horz)), area.width, 0, horz);
        if (fits || alignment == UserAlignment::Rows) return FirstBounds(meter).Height();
    }
    const bool fits = PlaceColumn(meter, cell(area.width - (count - 1) * horz.pixels), area, {0, 0});
    // If neither form fits in automatic mode, one height is returned, because PlaceInStack then
    // falls back to a row. Three positions 40 high count as 120 in a column and as 40 in a row.
    return FirstBounds(meter).Height() * (fits || alignment == UserAlignment::Columns ? count : 1);
}

void PlaceInStack(TCustomMeter& meter, Size area, UserAlignment alignment, Spacing horz, int top) {
    const auto row = [&] { return PlaceRow(meter, FirstBounds(meter).Extent(), area.width, top, horz); };
    const auto column = [&] { return PlaceColumn(meter, FirstBounds(meter).Extent(), area, {top, 0}); };
    if (alignment == UserAlignment::Columns) {
        column();
    } else if (!row() && alignment == UserAlignment::Automatic && !column()) {
        row();
    }
}

// Whether the height changed.
bool NudgeBottom(TCustomMeter& meter, int index, int pixels) {
    // Has to be a copy, as Bounds returns a reference to the value that MoveEdge changes.
    const Rect before = Bounds(meter, index);
    meter.GetDisplayPosition(index).MoveEdge(Edge::Bottom, before.bottom + pixels);
    return Bounds(meter, index).Height() > before.Height();
}

// Makes one meter a pixel higher, paid from `spare`. Sets or clears `done` when it has learnt whether growing helps.
void GrowMeter(TCustomMeter& meter, int areaWidth, int& spare, bool& done) {
    // Leaves `done` alone, so the distribution ends once all meters are at their greatest height.
    if (meter.GetMaxSizeWithFrame().height <= FirstBounds(meter).Height()) return;
    // Positions sharing the first one's left edge form a column and cost a pixel each. Those of a
    // row grow together for one pixel, so three in a row cost 1 and three in a column cost 3.
    const auto isStacked = [&](int i) { return Bounds(meter, i).left == FirstBounds(meter).left; };

    int widthBefore = 0;
    int widthAfter = 0;
    for (int i = 0; i < meter.GetPositionCount(); ++i) {
        widthBefore += Bounds(meter, i).Width();
        const bool grew = NudgeBottom(meter, i, 1);
        if (i == 0 || !isStacked(i)) widthAfter += Bounds(meter, i).Width();
        if (!grew || !isStacked(i)) continue;
        if (i > 0 && spare == 0) {
            NudgeBottom(meter, 0, -1);
            NudgeBottom(meter, i, -1);
            break;
        }
        --spare;
        // Only growth of the first position calls for another round.
        if (i == 0) done = false;
    }

    // A kind that keeps its aspect ratio may have grown out of the area.
    if (widthBefore <= areaWidth && widthAfter > areaWidth) {
        // The growth is taken back, and this round is the last unless a meter further down the
        // list still grows.
        done = true;
        for (int i = 0; i < meter.GetPositionCount(); ++i) {
            NudgeBottom(meter, i, -1);
            if (isStacked(i)) ++spare;
        }
    }
}

// Hands the spare height out a pixel at a time, and returns what nobody could take.
int DistributeHeight(MeterSpan meters, int areaWidth, int spare) {
    // One pixel per meter and round keeps the growth even. With 5 to spare and two growing meters
    // of one position, the first gains 3 and the second 2. A negative `spare` is returned
    // unchanged.
    for (bool done = false; !done && spare > 0;) {
        done = true;
        for (const auto& meter : meters) {
            if (spare > 0) GrowMeter(*meter, areaWidth, spare, done);
        }
    }
    return spare;
}

// The scaled rectangle keeps its centre while its size is limited.
Rect ScaleRect(const Rect& rect, Size min, Size max, Extended scaleX, Extended scaleY) {
    const auto scale = [](int value, Extended factor) {
        // The limit of 16777216 either way keeps the sums below within int.
        return std::clamp(SafeRound(value * factor), -(1 << 24), 1 << 24);
    };
    const Size scaled{scale(rect.Width(), scaleX), scale(rect.Height(), scaleY)};
    const Size size = EnsureRangeSize(scaled, min, max);
    // Half the size difference goes to each side. Left 100 and width 80 at factor 2 give 200 and
    // 160; limited to a width of 100, the left edge becomes 230, and the centre stays at 280.
    return Rect::At({scale(rect.left, scaleX) + (scaled.width - size.width) / 2,
                     scale(rect.top, scaleY) + (scaled.height - size.height) / 2},
                    size);
}

Rect Adapt(const TCustomMeter& meter, Rect rect, Size area, Size design, Rearrangement type) {
    const Size min = meter.GetMinSizeWithFrame();
    // A kind with a fixed width or height takes its least one here, whatever was stored, and keeps
    // its left or top edge.
    if (!meter.GetKind().IsWidthResizable()) rect.right = rect.left + min.width;
    if (!meter.GetKind().IsHeightResizable()) rect.bottom = rect.top + min.height;

    // Divides by the design size, so it may run only for a size that isn't empty; Rearrange turns
    // the type into None otherwise.
    const auto scaled = [&](Size least, Size most) {
        return ScaleRect(rect, least, most, Extended(area.width) / design.width, Extended(area.height) / design.height);
    };
    switch (type) {
        case Rearrangement::Center:
            return rect.Moved({(area.width - design.width) / 2, (area.height - design.height) / 2});
        // Equal limits pin the size, so only the centre moves with the scale.
        case Rearrangement::Position: return scaled(rect.Extent(), rect.Extent());
        case Rearrangement::PositionAndSize: {
            // The first pass finds the size that the meter accepts, and the second pins it, so
            // that the rectangle is centred with its final size.
            const Size size = meter.AdjustSize(scaled(min, meter.GetMaxSizeWithFrame()).Extent());
            return scaled(size, size);
        }
        // Stretch ends here like None and keeps the design coordinates.
        default: return rect;
    }
}

}  // namespace

void CenterMeter(TCustomMeter& meter, Size area, FixedAlignment alignment, Spacing horz, Spacing vert) {
    // A row's cells share the width and may use the full height, and a column's the reverse, so
    // each attempt works out its own cell size.
    const auto row = [&] {
        const Size cell = meter.FitSize({Share(area.width, meter, horz), area.height});
        return PlaceRow(meter, cell, area.width, (area.height - cell.height) / 2, horz);
    };
    const auto column = [&] {
        const Size cell = meter.FitSize({area.width, Share(area.height, meter, vert)});
        return PlaceColumn(meter, cell, area, CenterRun(area.height, cell.height, meter.GetPositionCount(), vert));
    };
    if (alignment > FixedAlignment::Horizontal) {
        // A value above Horizontal gets its column whether or not it fits.
        column();
    } else if (!row() && alignment == FixedAlignment::Automatic && !column()) {
        row();
    }
}

void AutoStack(MeterSpan meters, Size area, UserAlignment alignment, Spacing horz, Spacing vert) {
    if (meters.empty() || alignment == UserAlignment::Free || alignment > UserAlignment::Columns) return;

    int spare = area.height + vert.pixels;  // the first meter has no spacing above it
    int fitting = 0;
    for (const auto& meter : meters) {
        spare -= SizeForStack(*meter, area, alignment, horz) + vert.pixels;
        // Counts the meters from the top that fit. In a height of 200 with spacing 10, heights of
        // 60, 60 and 90 take `spare` from 210 to 140, 70 and -30, so two fit.
        if (spare >= 0) ++fitting;
    }
    // Keeps the first meter in the distribution even when it is too high by itself.
    fitting = std::max(fitting, 1);
    spare = std::max(DistributeHeight(meters.first(fitting), area.width, spare), 0);

    // With 40 pixels left and three meters fitting, automatic spacing puts 10 above each, while
    // fixed spacing begins 20 down. On overflow `spare` is 0, and later meters run past the
    // bottom.
    const int gap = vert.automatic ? spare / (fitting + 1) : vert.pixels;
    int top = vert.automatic ? gap : spare / 2;
    for (const auto& meter : meters) {
        PlaceInStack(*meter, area, alignment, horz, top);
        top = LastBounds(*meter).bottom + gap;
    }
}

void PlaceNewMeters(MeterSpan meters, Size area) {
    constexpr int kStep = 20;
    Point next;
    int nextRowTop = kStep;
    for (const auto& meter : meters) {
        for (int i = 0; i < meter->GetPositionCount(); ++i) {
            TMeterDisplayPosition& position = meter->GetDisplayPosition(i);
            // An empty design rectangle marks a position that was never placed; the others belong
            // to Rearrange.
            if (!position.GetDesignRect().IsEmpty()) continue;
            const Size size = meter->FitSize({area.width / 2, area.height / 2});
            // Starts a new row once more than half the cell would pass the right edge. In a width
            // of 100, cells 50 wide go to x 0, 20, 40 and 60; 80 + 25 exceeds 100, so the next
            // returns to 0. At x 0 an overly wide cell stays.
            if (next.x > 0 && area.width < next.x + size.width / 2) {
                next = {0, nextRowTop};
                nextRowTop += kStep;
            }
            if (area.height < next.y + size.height / 2) next.y = 0;
            position.SetBoundsRect(Rect::At(next, size));
            next = next + Point{kStep, kStep};
        }
    }
}

Size LimitedDesignSize(const TUserPresetProperty& settings) {
    // Brings each side between 0 and kLargestMeterExtent, so a negative stored size ends up empty
    // and Rearrange doesn't scale by it.
    return EnsureRangeSize(settings.GetPlayViewSizeAtDesign(), {}, {kLargestMeterExtent, kLargestMeterExtent});
}

void Rearrange(MeterSpan meters, Size area, Size designSize, Rearrangement type) {
    if (designSize.IsEmpty() || type > Rearrangement::Stretch) type = Rearrangement::None;
    for (const auto& meter : meters) {
        for (int i = 0; i < meter->GetPositionCount(); ++i) {
            TMeterDisplayPosition& position = meter->GetDisplayPosition(i);
            const Rect& stored = position.GetDesignRect();
            // Positions without a stored rectangle keep their bounds and are left to
            // PlaceNewMeters.
            if (!stored.IsEmpty()) position.SetBoundsRect(Adapt(*meter, stored, area, designSize, type));
        }
    }
}

}  // namespace sorvex
