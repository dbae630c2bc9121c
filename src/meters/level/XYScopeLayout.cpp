/*
 * Turns the settings and a rectangle into the geometry of an XY plot, and pairs of samples into
 * positions and colours on it. CalcXYScopeLayout chooses the plot, with ticks and labels from
 * CalcScale or bare, and derives the centre, span, dot size and colour radius from it. OffsetOf
 * and PointColor read those results, so a layout has to be calculated before they are of use.
 * Offsets have y upward, and PixelAt turns them into pixels.
 */
#include "meters/level/XYScopeLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/LevelScale.h"
#include "platform/NumberText.h"

namespace sorvex {
namespace {

constexpr int kTicksPerSide = 10;
constexpr int kLabelSpacing = 2;
constexpr Extended kHalfDiagonal = 0.707L;

// Tick `index` from the edge, as its distance and as its label without the sign.
int TickDistance(int halfSpan, int index) {
    // Adding half the divisor rounds to the nearest pixel: with a half span of 64, tick 2 lies
    // (128 + 5) / 10 = 13 pixels in.
    return (halfSpan * index + kTicksPerSide / 2) / kTicksPerSide;
}
std::wstring TickLabel(int index) {
    return FormatNumber(L"0.#", Extended(kTicksPerSide - index) / kTicksPerSide);
}

void AddVerticalMarks(PlotScale& scale, int left, Size text) {
    const Rect& plot = scale.plot;
    const int x = plot.left - 1;
    const int half = plot.Height() / 2;
    const int zeroTop = plot.top + half - text.height / 2;
    scale.labels.push_back({L"0", Rect::At({left, zeroTop}, text)});
    scale.marks.push_back(Across(plot.top + half, x - kLongTick + 1, x));

    int lastBottom = -kLabelSpacing;
    for (int i = 0; i < kTicksPerSide; ++i) {
        const int upper = plot.top + TickDistance(half, i);
        const int lower = plot.bottom - TickDistance(half, i);
        // The lower labels mirror the upper ones, so only the upper is tested, against the label
        // before it and the zero label. A tick without a label is still drawn, but short.
        const bool labelled = upper > lastBottom + kLabelSpacing && upper + text.height < zeroTop - kLabelSpacing;
        for (const int y : {upper, lower}) scale.marks.push_back(Across(y, x, x - (labelled ? kLongTick : kShortTick)));
        if (!labelled) continue;
        scale.labels.push_back({TickLabel(i), Rect::At({left, upper}, text)});
        scale.labels.push_back({L'-' + TickLabel(i), Rect::At({left, lower - text.height + 2}, text)});
        lastBottom = upper + text.height;
    }
}

void AddHorizontalMarks(PlotScale& scale, int labelTop, Size text, const BitmapFont& font) {
    const Rect& plot = scale.plot;
    const int y = plot.bottom + 1;
    const int half = (plot.Width() - 1) / 2;
    const int zeroLeft = plot.left + half - text.width / 2;
    scale.labels.push_back({L"0", Rect::At({zeroLeft, labelTop}, text), DT_CENTER});
    scale.marks.push_back(Upright(plot.left + half, y, y + kLongTick));

    int lastRight = -5;
    for (int i = 0; i < kTicksPerSide; ++i) {
        const int left = plot.left + TickDistance(half, i);
        const int right = plot.right - 1 - TickDistance(half, i);
        const std::wstring negative = L'-' + TickLabel(i);
        const Rect box = Rect::At({left - 4, labelTop}, font.Measure(negative));
        const bool labelled = box.left > lastRight + kLabelSpacing && box.right < zeroLeft;
        for (const int x : {left, right}) scale.marks.push_back(Upright(x, y, y + (labelled ? kLongTick : kShortTick)));
        if (!labelled) continue;
        scale.labels.push_back({negative, box});
        // The same box mirrored to the right side, so that its last column is the tick's own.
        scale.labels.push_back({TickLabel(i), box.Moved({right + 1 - box.right, 0})});
        lastRight = box.right;
    }
}

PlotScale CalcScale(const Rect& rect, bool equalAxes, const BitmapFont& font) {
    const Size text = font.Measure(L"-0.0");
    const Point origin{rect.left + text.width + kLabelToAxis + 1, rect.bottom - text.height - 9};
    const int height = (origin.y - rect.top) / 2 * 2;
    // The extra column makes (width - 1) / 2 equal to half the height, so ticks are equally far
    // apart on both axes: a height of 100 gives 50 for each. A narrow rectangle can still cut the
    // plot below.
    const int width = equalAxes ? height + 1 : (rect.right - origin.x) / 2 * 2;
    PlotScale scale{.plot = Rect::At({origin.x, origin.y - height}, {width, height}).Intersection(rect)};
    const Rect& plot = scale.plot;
    if (plot.IsEmpty()) return {};

    scale.marks = {Upright(plot.left - 1, plot.top, plot.bottom), Across(plot.bottom + 1, plot.left, plot.right)};
    AddVerticalMarks(scale, rect.left, text);
    AddHorizontalMarks(scale, rect.bottom - text.height, text, font);
    return scale;
}

// With an odd width and height, so that it has a centre pixel.
Rect MadeOdd(const Rect& rect) {
    // Takes off one pixel at most: 100 becomes 99 | 1 = 99, while 101 stays 100 | 1 = 101.
    return Rect::At(rect.TopLeft(), {(rect.Width() - 1) | 1, (rect.Height() - 1) | 1});
}

// Expects a square plot, as the span comes from its height but the corner from its width. A plot
// of 201 has a span of 143, so the corner is 29 and the inset 29 + 21 = 50. The diagonals thus end
// where one channel at full scale, with the other silent, is drawn.
void AddRotatedGrid(XYScopeLayout& layout) {
    const auto [left, top, right, bottom] = layout.scale.plot;
    const auto [x, y] = layout.center;
    const int corner = (right - left - layout.span.width) / 2;
    const int inset = corner + SafeRound(kHalfDiagonal * corner);
    layout.scale.grid = {{{left + inset, top + inset}, {right - inset, bottom - inset}},
                         {{right - inset - 1, top + inset}, {left + inset - 1, bottom - inset}}};

    // The halves begin and end so that their dots, three pixels on and three off, lie alike on both sides.
    const int before = (x - left) % 3;
    // With the centre 100 pixels in, the left half ends at 99 with its last dots on 96 to 98, and
    // the right half starts at 102, so that 102 to 104 mirror them.
    const int after = (x - left + 3) % 6 + 1;
    layout.guides = {Across(y, left, x - before), Across(y, x + after, right + 1), Upright(x, top, y - before),
                     Upright(x, y + after, bottom + 1)};
}

int HueOfAngle(Point offset, bool rotated) {
    int degrees = SafeRound(std::atan2(offset.y, offset.x) * 180 / std::numbers::pi);
    // Takes the rotation back out, so that a pair of samples keeps its hue in both views: the
    // right channel alone lies at 45 degrees here and gets 0. Without rotation, angles below the
    // centre stay negative.
    if (rotated) degrees = (degrees - 45 + 360) % 360;
    return SafeRound(degrees * Extended{kHlsMax} / 360);
}

}  // namespace

Point XYScopeLayout::OffsetOf(std::uint8_t left, std::uint8_t right) const {
    constexpr int kSwing = kFullScaleLevel - 1;
    const auto place = [](int sample, int extent) {
        // Silence is at kFullScaleLevel. Raising 0 to 1 limits the downward swing to kSwing, so
        // the lowest sample lands at exactly minus half the extent.
        return (std::max(sample, 1) - kFullScaleLevel) * (extent / 2) / kSwing;
    };
    const Point upright{place(right, span.width), place(left, span.height)};
    if (!rotated) return upright;
    constexpr Extended kSine = std::numbers::sqrt2 / 2;
    // Turns the point by 45 degrees, so that equal channels fall on the vertical through the
    // centre: (40, 40) becomes (0, 57), and (40, 0) becomes (28, 28).
    return {SafeRound(kSine * (upright.x - upright.y)), SafeRound(kSine * (upright.x + upright.y))};
}

XYScopeLayout CalcXYScopeLayout(const TXYScopeMeterProperty& settings, const Rect& rect) {
    XYScopeLayout layout{.rotated = settings.GetRotation45Degree()};
    layout.scale = settings.GetBoolValue(Option::ShowScale)
                       ? CalcScale(InsetVertically(rect), settings.GetAspectRatio() != AspectRatio::Free,
                                   BitmapFont::Of(settings.GetInplantFontType()))
                       : PlotScale{.plot = MadeOdd(rect)};

    const Rect& plot = layout.scale.plot;
    // The side of a square that, stood on its corner, just fills the plot's height; it is odd to
    // have a centre pixel. A height of 201 gives 142 | 1 = 143.
    const int side = SafeRound(kHalfDiagonal * plot.Height()) | 1;
    layout.center = {plot.left + plot.Width() / 2, plot.top + plot.Height() / 2};
    layout.span = layout.rotated ? Size{side, side} : plot.Extent();
    // Dots grow by a pixel for every 256 of span: 255 gives 1, 256 gives 2.
    layout.dot = {layout.span.width / 256 + 1, layout.span.height / 256 + 1};
    // Half the span's diagonal, and at least 1 so that the colour scales keep a range on an empty
    // plot.
    layout.maxRadius = std::max(SafeCeil(std::hypot(layout.span.width, layout.span.height) / 2), 1);
    if (layout.rotated) {
        // Reads the centre and the span, so both must be set by now.
        AddRotatedGrid(layout);
    } else {
        layout.scale.grid = {Across(layout.center.y, plot.left, plot.right),
                             Upright(layout.center.x, plot.top, plot.bottom + 1)};
    }
    return layout;
}

Color PointColor(const TXYScopeMeterProperty& settings, const XYScopeLayout& layout, Point offset) {
    const int radius = layout.maxRadius;
    const int distance = std::min(SafeRound(std::sqrt(offset.x * offset.x + offset.y * offset.y)), radius - 1);
    const auto rainbow = [&](int hue) {
        const int luminance =
            ScaleInt(distance, 0, radius, settings.GetLuminanceCenter(), settings.GetLuminanceOuter());
        return HLSToRGB({hue, luminance, kHlsMax});
    };
    switch (settings.GetColorPattern()) {
        case LocusPattern::Gradation:
            return GetPassageGradientColor(settings.GetColor(ColorSlot::Locus), settings.GetEffectiveColorPassage(),
                                           settings.GetEffectiveColorLocus2(), radius, distance);
        case LocusPattern::RainbowByAngle: return rainbow(HueOfAngle(offset, layout.rotated));
        // The hue falls from kHlsMax - 60 at the centre toward -60 at the rim, so it can be
        // negative.
        case LocusPattern::RainbowByDistance: return rainbow(ScaleInt(distance, 0, radius, kHlsMax, 0) - 60);
        default: return settings.GetColor(ColorSlot::Locus);
    }
}

}  // namespace sorvex
