/*
 * Works out where the bars, segments, captions, labels and guide lines of the meter go. FitPitch
 * divides the length along the bars into segments, and StackRows piles up the rows across them.
 * CalcPeakLayout feeds both with font measures and settings, then turns their numbers into
 * rectangles; the final size follows from the parts, so it may differ from the requested one.
 */
#include "meters/level/PeakLayout.h"

#include <algorithm>

#include "engine/drawing/BitmapFont.h"

namespace sorvex {
namespace {

constexpr int kMargin = 4;
constexpr int kCaptionGap = 3;

// Both styles are worked out as the horizontal one, in which a Size's width lies along the bars; the vertical
// style is then turned upright.

// The measures along the bars.
struct Pitch {
    int start;  // of the first segment
    int gap;    // between segments, and between the two blocks of one
    int block;

    int Segment() const { return 2 * block + gap; }
    int StartOf(int segment) const { return start + segment * (Segment() + gap); }
    int End() const { return StartOf(kPeakSegmentCount) - gap; }
};

// The gaps give way before the blocks become too short.
Pitch FitPitch(int start, int end) {
    for (const int gap : {2, 1}) {
        const int segment = (end - start - (kPeakSegmentCount - 1) * gap) / kPeakSegmentCount;
        // A segment of 11 with a gap of 2 gives blocks of 4 and drops the odd pixel; one of 5
        // gives blocks of 1, less than the gap, so the gap is rejected.
        if (const int block = (segment - gap) / 2; block >= gap) return {start, gap, block};
    }
    // Segments are then 2 pixels long without gaps, even if the bar exceeds the requested length.
    return {start, 0, 1};
}

// Where the rows of the meter begin, across the bars.
struct Rows {
    int labels = 0;
    std::array<int, 2> bars{};
    std::array<int, 2> captions{};
    std::array<int, 2> guides{};
    int end = 0;
};

struct RowHeights {
    int bar;
    int caption;
    int labels;  // 0 when none are shown
};

Rows StackRows(int top, RowHeights heights, bool twoBars, bool labelsBetween) {
    Rows rows;
    int y = top + kMargin;
    // The 4 spare pixels all follow the labels at offset 0, and lie evenly on both sides at offset
    // 2.
    const auto addLabels = [&](int offset) {
        rows.labels = y + offset;
        y += heights.labels + 4;
    };
    // Negative where the caption is thicker than the bar. The first caption is measured from its
    // bar's bottom and the second from its bar's top, so they mirror each other.
    const int captionInset = (heights.bar - heights.caption) / 2;

    if (heights.labels > 0 && !labelsBetween) addLabels(0);
    rows.bars[0] = y;
    y += heights.bar;
    rows.captions[0] = y - captionInset - heights.caption;
    if (twoBars) {
        rows.guides[0] = y + 2;
        y += 3;
        if (heights.labels > 0 && labelsBetween) {
            addLabels(2);
        } else {
            y += heights.labels > 0 ? 8 : 6;
        }
        rows.guides[1] = y;
        rows.bars[1] = y + 3;
        rows.captions[1] = rows.bars[1] + captionInset;
        y = rows.bars[1] + heights.bar;
    }
    rows.end = y + kMargin;
    return rows;
}

Size LargestLabel(const TPeakMeterProperty& settings) {
    int width = 0;
    for (const std::wstring& label : settings.GetGuideLabels())
        width = std::max(width, BitmapFont::Large().Measure(label).width);
    return {width, BitmapFont::Large().Height()};
}

}  // namespace

TPeakLayout CalcPeakLayout(const TPeakMeterProperty& settings, Size requested) {
    const bool vertical = settings.GetAppearance() == Appearance::Vertical;
    const bool twoBars = settings.GetChannel() == ChannelMode::Mixed;
    const bool showScale = settings.GetBoolValue(Option::ShowScale);
    const bool labelsBetween = twoBars && settings.GetGuideLabelPosition() == GuideLabelPosition::Center;
    const auto turned = [vertical](Size size) { return vertical ? size.Transposed() : size; };

    const Size caption =
        turned(BitmapFont::Large().Measure(settings.GetChannel() == ChannelMode::Higher ? L"L/R" : L"L"));
    Size label = LargestLabel(settings);
    if (labelsBetween) label.width += label.width % 2;
    label = turned(label);

    const Pitch pitch =
        FitPitch(kMargin + (showScale ? caption.width + kCaptionGap : 0), turned(requested).width - kMargin);
    const int length = pitch.End() + kMargin;
    // Decided by the longest label: if it does not fit a segment, none is shown and no row is kept
    // for them.
    const bool labelsShown = showScale && label.width <= pitch.Segment();
    const RowHeights heights{settings.GetSegmentWH(), caption.height, labelsShown ? label.height : 0};
    Rows rows = StackRows(0, heights, twoBars, labelsBetween);
    if (showScale) {
        // A caption may be thicker than its bar.
        if (rows.captions[0] < 1) rows = StackRows(1 - rows.captions[0], heights, twoBars, labelsBetween);
        // A lone bar 4 thick, with a caption 12 thick and no labels, first puts the caption at 0.
        // Stacked again from 1, the caption ends at 13, and the end moves from 13 to 14.
        rows.end = std::max(rows.end, rows.captions[0] + caption.height + 1);
    }

    // In the vertical style, along is counted from the bottom: with a length of 100, a block 10
    // long at 4 covers rows 86 to 95.
    const auto place = [&](int along, int across, Size size) {
        return vertical ? Rect::At({across, length - along - size.width}, size.Transposed())
                        : Rect::At({along, across}, size);
    };
    TPeakLayout layout{.size = turned({length, rows.end})};
    for (int b = 0; b < (twoBars ? 2 : 1); ++b) {
        TPeakLayout::Bar& bar = layout.bars.emplace_back();
        bar.caption = place(kMargin, rows.captions[b], caption);
        const Size block{pitch.block, heights.bar};
        for (int i = 0; i < kPeakSegmentCount; ++i) {
            bar.segments[i] = {place(pitch.StartOf(i), rows.bars[b], block),
                               place(pitch.StartOf(i) + pitch.block + pitch.gap, rows.bars[b], block)};
        }
        for (int x = pitch.start; twoBars && x < pitch.End(); x += 4)
            layout.guideDashes.push_back(place(x, rows.guides[b], {2, 1}));
    }
    for (int i = 0; labelsShown && i < kPeakSegmentCount; ++i) {
        layout.labels.push_back(place(pitch.StartOf(i), rows.labels, {pitch.Segment(), label.height}));
    }
    // Upright labels outside the bars stand to their left, so aligning right sets them against the
    // bars.
    layout.labelAlignment = DT_VCENTER | (vertical && !labelsBetween ? DT_RIGHT : DT_CENTER);
    return layout;
}

}  // namespace sorvex
