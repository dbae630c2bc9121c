/*
 * Plots pairs of left and right samples as dots, a connected line or rays from the centre.
 * LayOutChannel computes the geometry and, for lines or rays in more than one colour, a colour
 * map; DrawChannel converts the sample bytes into offsets, lets PaintBackdrop fade or clear the
 * plot, and has DrawLocus draw on top. With equal axes the size methods share one rule: the width
 * less the scale margin equals the height, in resizing, edge dragging and limits alike.
 */
#include "meters/level/MeterXYScope.h"

#include <algorithm>
#include <array>

#include "engine/drawing/Fills.h"
#include "meters/common/ScopeMenus.h"

namespace sorvex {
namespace {

using Stencil = XYScopeRenderData::Stencil;

// With equal axes, dragging an edge takes the right or the bottom one along.
class TMeterXYScopeDisplayPosition final : public TMeterDisplayPosition {
public:
    explicit TMeterXYScopeDisplayPosition(const TMeterXYScope& meter) : TMeterDisplayPosition(meter), meter_(meter) {}

    void MoveEdge(Edge edge, int position) override {
        if (!meter_.HasEqualAxes()) return TMeterDisplayPosition::MoveEdge(edge, position);
        const int span = LimitedSpan(edge, position);
        const int margin = meter_.GetScaleMargin();
        // The dragged edge sets one side and the margin gives the other. With a margin of 13, a
        // side edge dragged to a span of 113 gives 113 by 100, and so does a bottom edge dragged
        // to 100.
        const Size size = IsLeftOrRight(edge) ? Size{span, span - margin} : Size{span + margin, span};
        SetBoundsRect(Rect::At(WithSpan(edge, span).TopLeft(), size));
    }

private:
    const TMeterXYScope& meter_;
};

Size GrownBy(Size size, int pixels) {
    return {size.width + pixels, size.height + pixels};
}

// In blocks the size of a dot.
Stencil MakeStencil(const TXYScopeMeterProperty& settings, const XYScopeLayout& layout) {
    const Rect& plot = layout.scale.plot;
    const Size size{plot.right, plot.bottom};
    Stencil stencil{Bitmap(size), Bitmap(size)};
    const Point middle = plot.TopLeft() + Point{(plot.Width() + 1) / 2, (plot.Height() + 1) / 2};
    const PixelView map = stencil.colorMap.Pixels();
    for (int y = plot.top; y < plot.bottom; y += layout.dot.height) {
        for (int x = plot.left; x < plot.right; x += layout.dot.width) {
            FillPixels(map, Rect::At({x, y}, layout.dot), PointColor(settings, layout, {x - middle.x, middle.y - y}));
        }
    }
    return stencil;
}

void PaintThrough(Stencil& stencil, Bitmap& canvas, const Rect& plot) {
    const PixelView map = stencil.colorMap.Pixels();
    const PixelView mask = stencil.mask.Pixels();
    const PixelView picture = canvas.Pixels();
    for (int y = plot.top; y < plot.bottom; ++y) {
        const auto colors = map.Row(y, plot);
        const auto open = mask.Row(y, plot);
        const auto row = picture.Row(y, plot);
        // White in the mask has every colour bit set and lets the map through; black has none and
        // keeps the canvas.
        for (std::size_t x = 0; x < row.size(); ++x) row[x] = (colors[x] & open[x]) | (row[x] & ~open[x]);
        // The next frame's strokes must start from a black mask, or the old ones would show again.
        std::ranges::fill(open, kBlack);
    }
}

// One line through all the samples, or one from the centre to each.
void DrawStrokes(Canvas& canvas, const XYScopeRenderData& data, XYDisplayType type, Color color) {
    const XYScopeLayout& layout = data.layout;
    canvas.SetPen({color});
    if (type == XYDisplayType::Lines) {
        std::array<Point, kSampleCount> points;
        const auto end = std::ranges::transform(data.offsets, points.begin(), [&](Point offset) {
                             return layout.PixelAt(offset);
                         }).out;
        canvas.Polyline({points.begin(), end});
    } else {
        std::array<Line, kSampleCount> vectors;
        const auto end = std::ranges::transform(data.offsets, vectors.begin(), [&](Point offset) {
                             return Line{layout.center, layout.PixelAt(offset)};
                         }).out;
        canvas.DrawLines({vectors.begin(), end});
    }
}

}  // namespace

Size TMeterXYScope::AdjustSize(Size requested) const {
    const int margin = GetScaleMargin();
    if (!HasEqualAxes() || requested.width - margin == requested.height) return requested;
    // With a margin of 9, a request of 200 by 120 becomes 129 by 120, and 100 by 150 becomes 100
    // by 91.
    const int height = requested.height <= requested.width ? requested.height : requested.width - margin;
    Size size{height + margin, height};
    const Size min = GetMinSizeWithFrame();
    const Size max = GetMaxSizeWithFrame();
    // Both sides grow or shrink by the same number of pixels, which preserves the margin between
    // them. The maximum is applied last and so wins over the minimum if they conflict.
    size = GrownBy(size, std::max({min.width - size.width, min.height - size.height, 0}));
    return GrownBy(size, std::min({max.width - size.width, max.height - size.height, 0}));
}

int TMeterXYScope::GetScaleMargin() const {
    if (!IsOn(Option::ShowScale)) return 0;
    return Settings().GetInplantFontType() == BitmapFontSize::Small ? 9 : 13;
}

void TMeterXYScope::LayOutChannel(const Channel& channel, XYScopeRenderData& data) {
    const Property& settings = Settings();
    data.layout = CalcXYScopeLayout(settings, channel.rect);
    data.offsets.reserve(kSampleCount);
    channel.canvas.FillRect(channel.rect, GetBackgroundColor());
    data.layout.scale.Paint(channel.canvas, BitmapFont::Of(settings.GetInplantFontType()), GetColor(ColorSlot::Scale));

    // Colours in the map depend on place and settings, not on samples, so one map per layout is
    // enough. Dots and single-colour vectors take their colour per sample and need none.
    const bool strokes = GetDisplayType() == XYDisplayType::Lines || GetDisplayType() == XYDisplayType::Vectors;
    if (strokes && KnownOr(settings.GetColorPattern(), LocusPattern::RainbowByDistance) != LocusPattern::SingleColor)
        data.stencil = MakeStencil(settings, data.layout);
}

void TMeterXYScope::DrawChannel(const Channel& channel, XYScopeRenderData& data, const TLevels& levels) {
    if (data.layout.scale.plot.IsEmpty()) return;
    const auto& [left, right] = levels.TimedLevelPtr->waveform;
    // The setting is the distance between the samples used: a step of 4 plots samples 0, 4, 8 and
    // so on.
    const int step = std::clamp<int>(Settings().GetSamplingDensity(), kDensestSampling, kSparsestSampling);
    data.offsets.clear();
    for (int i = 0; i < kSampleCount; i += step) data.offsets.push_back(data.layout.OffsetOf(left[i], right[i]));

    PaintBackdrop(channel.canvas, data.layout);
    // Strokes on the canvas are held to the plot by this clip; dots are written as pixels and cut
    // to it in DrawLocus.
    channel.canvas.IntersectClip(data.layout.scale.plot);
    DrawLocus(channel.canvas, data);
}

void TMeterXYScope::AddMenuItems(Menu& menu) {
    using P = Property;
    P& settings = Settings();
    AddChoiceMenu(
        menu, NameText::ColorPattern, Stored(settings, &P::GetColorPattern, &P::SetColorPattern),
        {ValueText::SingleColor, ValueText::Gradation, ValueText::RainbowByAngle, ValueText::RainbowByDistance});
    AddChoiceMenu(menu, NameText::DisplayType, Stored(settings, &P::GetDisplayType, &P::SetDisplayType),
                  {ValueText::Dots, ValueText::Lines, ValueText::Vectors, ValueText::SingleColorVectors});
    AddChoiceMenu(menu, NameText::AspectRatio, Stored(settings, &P::GetAspectRatio, &P::SetAspectRatio),
                  {ValueText::AspectEqual, ValueText::AspectFree});
    // A larger step means fewer points, so the range runs from sparsest to densest to match labels
    // that go from fewest to most.
    AddStepMenu(menu, NameText::SampleCount, Stored(settings, &P::GetSamplingDensity, &P::SetSamplingDensity),
                kSparsestSampling, kDensestSampling,
                {ValueText::Fewest, ValueText::StepFewer, ValueText::StepMore, ValueText::Most});
    AddLabelFontMenu(menu, settings);
    AddToggleItem(menu, NameText::Rotation45Degree, Stored(settings, &P::GetRotation45Degree, &P::SetRotation45Degree));
    AddOptionItems(menu, settings, {Option::ChangeBG2PBG, Option::ShowScale, Option::ShowGrid, Option::ShowFrame});
}

// With equal axes the stored widths alone set the limits.
Size TMeterXYScope::GetMinSize() const {
    if (!HasEqualAxes()) return StandardMeter::GetMinSize();
    // The minimum width is taken as the height and the margin is added to it, so 40 with a margin
    // of 13 gives 53 by 40.
    const int side = std::clamp(StandardMeter::GetMinSize().width, 0, kLargestMeterExtent);
    return {side + GetScaleMargin(), side};
}

Size TMeterXYScope::GetMaxSize() const {
    if (!HasEqualAxes()) return StandardMeter::GetMaxSize();
    // Here the stored width is that of the whole meter: 200 with a margin of 13 gives 200 by 187.
    // The lower bound keeps the height from going negative.
    const int width = std::clamp(StandardMeter::GetMaxSize().width, GetScaleMargin(), kLargestMeterExtent);
    return {width, width - GetScaleMargin()};
}

std::unique_ptr<TMeterDisplayPosition> TMeterXYScope::CreateDisplayPosition() const {
    return std::make_unique<TMeterXYScopeDisplayPosition>(*this);
}

void TMeterXYScope::PaintBackdrop(Bitmap& canvas, const XYScopeLayout& layout) const {
    const int frames = Settings().GetFadeoutTime();
    // A fadeout of 4 frames gives a step of 255 / 5 = 51; one of 0 gives 0, which clears the plot
    // at once.
    const auto fadeStep = static_cast<std::uint8_t>(frames > 0 ? 255 / (frames + 1) : 0);
    if (fadeStep > 0) {
        FadeBitmapRects(canvas, GetBackgroundColor(), fadeStep, {&layout.scale.plot, 1});
    } else {
        canvas.FillRect(layout.scale.plot, GetBackgroundColor());
    }

    if (!IsOn(Option::ShowGrid)) return;
    // Drawn anew each frame, since the backdrop has just faded or covered the grid.
    layout.scale.PaintGrid(canvas, GetColor(ColorSlot::Grid));
    if (layout.guides.empty()) return;
    canvas.SetBrushClear();
    canvas.SetPen({.color = GetColor(ColorSlot::Grid), .style = PenStyle::Dot});
    canvas.DrawLines(layout.guides);
}

void TMeterXYScope::DrawLocus(Bitmap& canvas, XYScopeRenderData& data) const {
    const XYScopeLayout& layout = data.layout;
    const XYDisplayType type = GetDisplayType();
    if (type == XYDisplayType::Dots) {
        const PixelView pixels = canvas.Pixels();
        // Leads from the dot's middle to its corner: a dot 3 wide starts 1 pixel to the left of
        // its sample, one 4 wide 2 pixels.
        const Point toCorner{-layout.dot.width / 2, -layout.dot.height / 2};
        for (const Point offset : data.offsets) {
            const Rect dot = Rect::At(layout.PixelAt(offset) + toCorner, layout.dot);
            FillPixels(pixels, dot.Intersection(layout.scale.plot), PointColor(Settings(), layout, offset));
        }
    } else if (type == XYDisplayType::SingleColorVectors) {
        for (const Point offset : data.offsets) {
            canvas.SetPen({PointColor(Settings(), layout, offset)});
            canvas.DrawLine(layout.center, layout.PixelAt(offset));
        }
    } else if (data.stencil) {
        // The strokes go into the mask, not the canvas; PaintThrough then copies the map's colours
        // to where they fell.
        DrawStrokes(data.stencil->mask, data, type, kWhite);
        PaintThrough(*data.stencil, canvas, layout.scale.plot);
    } else {
        DrawStrokes(canvas, data, type, GetColor(ColorSlot::Locus));
    }
}

}  // namespace sorvex
