/*
 * Paints the whole bar twice, in the colours of the gradation and in their lights-out shades, so
 * that a frame only has to copy rectangles out of the two pictures. CalcBands settles the width of
 * the colour bands and the edge they are counted from, PaintBands fills them, and Paint covers the
 * gaps between blocks last, because the bands run across them. Both pictures share one set of
 * bands and gaps and so match in shape.
 */
#include "meters/other/bar/BarPictures.h"

#include "meters/other/Gradation.h"

namespace sorvex {
namespace {

// How the colours of a gradation are spread over a bar.
struct Bands {
    GradientDirection direction;
    int count;
    int pitch;         // 0 for equal shares of the length
    bool fromFarEdge;  // the bands are counted from the right or the bottom
    bool mirrored;
};

bool RunsBackward(BarDirection bar, bool verticalGradation) {
    return bar == (verticalGradation ? BarDirection::BottomToTop : BarDirection::RightToLeft);
}

Bands CalcBands(const TFlexibleBarMeterProperty& settings, int positionIndex, const BarLayout& layout) {
    const GradientDirection direction = settings.GetUsedGradationDir();
    const bool vertical = direction == GradientDirection::Vertical;
    // Where gradation and bar run along the same axis, a block has a single colour of its own.
    // Otherwise the configured number of steps divides the length.
    const bool bandPerBlock = layout.HasBlocks() && vertical == layout.IsVertical();
    return {direction, bandPerBlock ? layout.UnitCount() : settings.GetUsedGradationStep(),
            bandPerBlock ? layout.Pitch() : 0, RunsBackward(layout.Direction(), vertical),
            settings.IsMirrored(Option::ReverseGradDir, positionIndex)};
}

// The colours run from the left or the top.
void PaintBands(Bitmap& picture, const Bands& bands, const GradationColors& colors) {
    if (bands.direction == GradientDirection::None) return picture.FillRect(picture.Bounds(), colors.first);

    const bool vertical = bands.direction == GradientDirection::Vertical;
    const auto [length, breadth] = vertical ? picture.Extent().Transposed() : picture.Extent();
    // Widths round up and offsets round down, so that no strip stays bare: 3 bands on 100 pixels
    // are 34 wide and start at 0, 33 and 66.
    const int size = bands.pitch > 0 ? bands.pitch : (length + bands.count - 1) / bands.count;
    for (int i = 0; i < bands.count; ++i) {
        const int offset = bands.pitch > 0 ? i * bands.pitch : i * length / bands.count;
        const Rect band = Rect::At({bands.fromFarEdge ? length - offset - size : offset, 0}, {size, breadth});
        // Counting from the far edge turns the order once and mirroring turns it again, so the two
        // together cancel out.
        const int shade = bands.fromFarEdge != bands.mirrored ? bands.count - 1 - i : i;
        picture.FillRect(vertical ? band.Transposed() : band,
                         GetPassageGradientColor(colors.first, colors.passage, colors.last, bands.count, shade));
    }
}

}  // namespace

void BarPictures::Paint(const TFlexibleBarMeterProperty& settings, int positionIndex, const BarLayout& layout,
                        Color background) {
    const Bands bands = CalcBands(settings, positionIndex, layout);
    GradationColors colors = GradationColors::Of(settings);
    // This asks for the direction before mirroring, unlike CalcBands. Reversing just the bar at
    // the second position therefore leaves its colours where they were.
    if (RunsBackward(settings.GetUsedDrawDirection(), bands.direction == GradientDirection::Vertical))
        std::swap(colors.first, colors.last);

    const auto paint = [&](Bitmap& picture, const GradationColors& shades) {
        picture.SetSize(layout.Extent());
        PaintBands(picture, bands, shades);
        for (int i = 0; layout.HasBlocks() && i < layout.UnitCount(); ++i)
            picture.FillRect(layout.GapBehind(i), background);
    };
    paint(lit, colors);
    paint(unlit, colors.Mapped([&](Color color) {
        return MakeLightsOutColor(color, background, LowSevenBits(settings.GetLightsOutColorAdjustment()));
    }));
}

}  // namespace sorvex
