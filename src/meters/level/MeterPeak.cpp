/*
 * Draws a segmented peak bar for each channel, with a held segment and optional captions and
 * labels. ApplyProperty works out the colors of the segments, LayOutChannel stores the geometry
 * and paints what stays still, and DrawChannel repaints the segments from the current levels.
 * Drawing therefore needs both the color table and the stored layout to be up to date. Sizing goes
 * through the same layout calculation, which is how a dragged edge lands on a size that the
 * segments fill.
 */
#include "meters/level/MeterPeak.h"

#include "engine/drawing/BitmapFont.h"
#include "meters/common/ChannelData.h"
#include "meters/common/MeterMenus.h"

namespace sorvex {
namespace {

// Only the ends of the bar can be dragged, and they snap to the segment pitch.
class TMeterPeakDisplayPosition final : public TMeterDisplayPosition {
public:
    explicit TMeterPeakDisplayPosition(const TMeterPeak& meter) : TMeterDisplayPosition(meter), meter_(meter) {}

    void MoveEdge(Edge edge, int position) override {
        // A vertical bar ignores its left and right edges, a horizontal one its top and bottom.
        if (IsLeftOrRight(edge) == meter_.IsVertical()) return;
        // AdjustSize turns the dragged extent into one that fits whole segments; then only the
        // length along the bar is applied, measured from the edge that stays put.
        const Size natural = meter_.AdjustSize(WithSpan(edge, LimitedSpan(edge, position)).Extent());
        SetBoundsRect(WithSpan(edge, meter_.IsVertical() ? natural.height : natural.width));
    }

private:
    const TMeterPeak& meter_;
};

int LevelChannel(ChannelMode mode) {
    // Modes other than Right and Higher read the left channel's level.
    return mode == ChannelMode::Right ? kRight : mode == ChannelMode::Higher ? kCombined : kLeft;
}

}  // namespace

Size TMeterPeak::AdjustSize(Size requested) const {
    // The layout knows nothing of the frame, so the margin comes off before the calculation and
    // goes back on after it.
    return CalcPeakLayout(Settings(), requested.Inflated(-GetFrameMargin())).size.Inflated(GetFrameMargin());
}

void TMeterPeak::ApplyProperty() {
    const Property& settings = Settings();
    const SegmentColoring coloring =
        settings.GetSegmentColoring(GetColor(ColorSlot::Segment1), GetColor(ColorSlot::Segment2));
    const bool splitLabels = settings.GetGuideLabelColorPattern() == GuideLabelColors::ForegroundAndSegment2;
    for (int i = 0; i < kPeakSegmentCount; ++i) {
        const Extended db = settings.GetSegment(i);
        const Color lit = coloring.LitColor(kPeakSegmentCount, i, db);
        // With split labels, a segment takes the second color from secondFromDB upward, that value
        // included, and the foreground color below it.
        const Color split = db >= coloring.secondFromDB ? coloring.second : GetColor(ColorSlot::Foreground);
        colors_[i] = {lit, MakeLightsOutColor(lit, GetBackgroundColor(), settings.GetLightsOutColorAdjustment()),
                      splitLabels ? split : lit};
    }
}

void TMeterPeak::LayOutChannel(const Channel& channel, PeakRenderData& data) {
    // The layout's rectangles are relative to the channel's corner, so each is moved by the origin
    // before it is painted here or in DrawChannel.
    const TPeakLayout& layout = data.layout = CalcPeakLayout(Settings(), channel.rect.Extent());
    const Point origin = channel.rect.TopLeft();
    Canvas& canvas = channel.canvas;
    const auto print = [&](std::wstring_view text, const Rect& rect, Color color, UINT alignment) {
        canvas.SetTextColor(color);
        BitmapFont::Large().Draw(canvas, text, rect.Moved(origin), alignment | DT_NOCLIP);
    };

    canvas.FillRect(channel.rect, GetBackgroundColor());
    canvas.SetBrushClear();
    const Color foreground = GetColor(ColorSlot::Foreground);
    for (const Rect& dash : layout.guideDashes) canvas.FillRect(dash.Moved(origin), foreground);
    // The guide dashes above are painted even when the scale is off; the captions and labels are
    // not.
    if (!IsOn(Option::ShowScale)) return;

    for (int bar = 0; bar < std::ssize(layout.bars); ++bar) {
        print(ChannelCaptions(ModeOfBar(channel.index, bar)), layout.bars[bar].caption, foreground, DT_LEFT);
    }
    const GuideLabels labels = Settings().GetGuideLabels();
    for (int i = 0; i < std::ssize(layout.labels); ++i)
        print(labels[i], layout.labels[i], colors_[i].label, layout.labelAlignment);
}

void TMeterPeak::DrawChannel(const Channel& channel, PeakRenderData& data, const TLevels& levels) {
    const Property& settings = Settings();
    for (int bar = 0; bar < std::ssize(data.layout.bars); ++bar) {
        const Extended db = levels.DB[LevelChannel(ModeOfBar(channel.index, bar))].PeakDB;
        SegmentHold& hold = data.holds[bar];
        // The hold moves on by one frame before its segment is read below, so a hold that ends now
        // is no longer drawn in this frame.
        hold.Tick();

        int highest = SegmentHold::kNone;
        for (int i = 0; i < kPeakSegmentCount; ++i) {
            // The test for silence keeps every segment dark unless it is held, whatever the
            // segments' thresholds are. The held segment lights by itself: if the level lights 0
            // to 5 and 9 is held, 6 to 8 stay dark and highest becomes 9.
            const bool lit = (db != kSilenceDB && db >= settings.GetSegment(i)) || i == hold.Segment();
            if (lit) highest = i;
            for (const Rect& block : data.layout.bars[bar].segments[i]) {
                // Unlit blocks are painted too, which erases what the previous frame lit.
                channel.canvas.FillRect(block.Moved(channel.rect.TopLeft()), lit ? colors_[i].lit : colors_[i].unlit);
            }
        }
        // Segments below the configured index are not offered, so low levels start no hold.
        if (highest >= settings.GetInvalidateHold()) hold.Offer(highest, settings.GetPeakHoldTime());
    }
}

void TMeterPeak::AddMenuItems(Menu& menu) {
    using P = Property;
    P& settings = Settings();
    AddChoiceMenu(menu, NameText::ColorPattern, Stored(settings, &P::GetColorPattern, &P::SetColorPattern),
                  {ValueText::SingleColor, ValueText::Gradation, ValueText::Rainbow});
    AddChoiceMenu(menu, NameText::Style, Stored(settings, &P::GetAppearance, &P::SetAppearance),
                  {ValueText::StyleHorizontal, ValueText::StyleVertical});
    AddChoiceMenu(menu, NameText::LabelColorPattern,
                  Stored(settings, &P::GetGuideLabelColorPattern, &P::SetGuideLabelColorPattern),
                  {ValueText::LabelForegroundAndSegment2, ValueText::LabelSameAsSegment});
    AddChoiceMenu(menu, NameText::LabelPosition, Stored(settings, &P::GetGuideLabelPosition, &P::SetGuideLabelPosition),
                  {ValueText::LabelCenter, ValueText::LabelTopOrLeft});
    AddOptionItems(menu, settings, {Option::ChangeBG2PBG, Option::ShowScale, Option::ShowFrame});
    AddChannelMenu(menu, settings);
}

std::unique_ptr<TMeterDisplayPosition> TMeterPeak::CreateDisplayPosition() const {
    return std::make_unique<TMeterPeakDisplayPosition>(*this);
}

ChannelMode TMeterPeak::ModeOfBar(int positionIndex, int bar) const {
    return ModeOfCurve(GetChannelMode(), positionIndex, bar);
}

}  // namespace sorvex
