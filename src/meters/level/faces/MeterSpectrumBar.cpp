/*
 * Draws a spectrum as bands built up from rows of a face. ApplyProperty loads the face and makes
 * the strip, LayOutChannel works out the rows, their colours and the frequency bins, and
 * DrawChannel lets the bands follow their bins, paints the rows into an unscaled picture and
 * stretches it onto the canvas. Layout has to come before drawing, which relies on what it left in
 * the render data. Rows are numbered from the bottom.
 */
#include "meters/level/faces/MeterSpectrumBar.h"

#include <cmath>

#include "engine/drawing/BitmapFont.h"
#include "meters/common/FaceMenus.h"
#include "platform/NumberText.h"

namespace sorvex {
namespace {

constexpr int kMargin = 3;  // left and right of the bands
constexpr int kNarrowest = 2 * kMargin + 1;
constexpr Extended kRangeDB = 80;

std::wstring FrequencyLabel(int hertz) {
    // The division by 100 is a whole-number one, so the label is cut off and not rounded: 1250
    // becomes 12 and then 1.2.
    return hertz < 1000 ? std::to_wstring(hertz) : FormatNumber(L"#.#k", hertz / 100 / 10.0L);
}

// The first row in the second colour.
int SplitRow(Extended levelDB, int rowCount) {
    if (std::isnan(levelDB)) levelDB = TSpectrumBarMeterProperty::kDefaultLevelSegment2Color;
    // With 40 rows and a level of -20 the result is 39 - 20 * 40 / 80 = 29. The sign is ignored,
    // and a level of 80 or beyond gives -1, which puts all rows past the split.
    return rowCount - 1 - SafeRound(std::min(std::abs(levelDB), kRangeDB) * rowCount / kRangeDB);
}

// `side` counts the display positions, or the halves of a band.
int BandValue(ChannelMode mode, int side, int left, int right) {
    switch (mode) {
        case ChannelMode::Left: return left;
        case ChannelMode::Right: return right;
        case ChannelMode::Combined: return (left + right) / 2;
        case ChannelMode::Higher: return std::max(left, right);
        case ChannelMode::Difference: return std::abs(left - right);
        case ChannelMode::Lower: return 0;
        default: return side == 0 ? left : right;
    }
}

}  // namespace

void TMeterSpectrumBar::ApplyProperty() {
    const Property& settings = Settings();
    if (!face_ || face_->Name() != settings.GetFace()) {
        // Reset first, so that a load that throws leaves no face instead of the old one, and the
        // next call tries again. Without a face no strip is made, which NaturalWidth and
        // LayOutChannel test for.
        face_.reset();
        Attempt([&] { face_ = TFaceControl::LoadPrivateFace(settings.GetFace()); });
    }
    strip_.reset();
    if (face_) strip_.emplace(*face_, settings.GetBandCount());
    rules_ = BandRules(settings);
}

void TMeterSpectrumBar::MediaChanged() {
    for (int i = 0; i < GetPositionCount(); ++i) InitRenderData(GetRenderData(i), i);
    InvalidateLayout();
}

Size TMeterSpectrumBar::GetMinSize() const {
    return {ForceResizing ? kNarrowest : NaturalWidth(), StandardMeter::GetMinSize().height};
}

Size TMeterSpectrumBar::GetMaxSize() const {
    return {NaturalWidth(), StandardMeter::GetMaxSize().height};
}

// The bands keep their own width at most, so the frame goes around them even while the width can be changed.
Size TMeterSpectrumBar::WithSideFrames(Size size) const {
    return {size.width + (ForceResizing ? 2 * GetFrameMargin() : 0), size.height};
}

int TMeterSpectrumBar::NaturalWidth() const {
    return strip_ ? strip_->Extent().width + 2 * kMargin : kNarrowest;
}

void TMeterSpectrumBar::LayOutChannel(const Channel& channel, RenderData& data) {
    channel.canvas.FillRect(channel.rect, GetBackgroundColor());
    if (!strip_) return;

    const Rect& rect = channel.rect;
    const Size row = strip_->Extent();
    const int bottom = rect.bottom - (IsOn(Option::ShowScale) ? DrawLabels(channel) : 0);
    // Only whole rows fit, but there is at least one. With 103 pixels and rows of 4 there are 25;
    // the 3 pixels left over stay blank at the top, as the rows are stacked up from `bottom`.
    const int rowCount = std::max((bottom - rect.top) / row.height, 1);
    data.rows = {rect.left + kMargin, bottom - rowCount * row.height, rect.right - kMargin, bottom};
    data.picture.SetSize({row.width, data.rows.Height()});
    data.rowColors = MakeRowColors(rowCount);
    // Fills the bins of all possible bands, not just those in use. The settings count bands from
    // 1.
    for (int band = 0; band < kMaxSpectrumBands; ++band)
        data.bins[band] = FrequencyToBin(Settings().GetFrequency(band + 1));
}

int TMeterSpectrumBar::DrawLabels(const Channel& channel) const {
    const BitmapFont& font = BitmapFont::Of(Settings().GetInplantFontType());
    Strings labels;
    for (int band = 1; band <= Settings().GetBandCount(); ++band) {
        labels.push_back(FrequencyLabel(Settings().GetFrequency(band)));
        // One label that is too wide drops the whole scale, and returning 0 leaves its height to
        // the rows.
        if (font.Measure(labels.back()).width > strip_->BandWidth()) return 0;
    }

    const int height = font.Height() + 3;
    Bitmap row({strip_->Extent().width, height});
    row.FillRect(row.Bounds(), GetBackgroundColor());
    row.SetBrushClear();
    row.SetTextColor(GetColor(ColorSlot::Scale));
    Rect cell{0, 1, strip_->BandWidth(), height};
    for (const std::wstring& label : labels) {
        font.Draw(row, label, cell, DT_CENTER | DT_NOCLIP);
        cell = cell.Moved({strip_->Pitch(), 0});
    }

    const Rect& rect = channel.rect;
    // Starts one pixel below the end of the rows. The labels are drawn at the strip's own width
    // and stretched between the same margins as the rows, so they stay under their bands at any
    // width.
    const Rect place{rect.left + kMargin, rect.bottom - height + 1, rect.right - kMargin, rect.bottom + 1};
    if (!place.IsEmpty()) channel.canvas.Stretch(place, row, row.Bounds(), IsScaled(channel) ? HALFTONE : COLORONCOLOR);
    return height;
}

std::vector<LampColors> TMeterSpectrumBar::MakeRowColors(int rowCount) const {
    const Property& settings = Settings();
    const int splitRow = SplitRow(settings.GetLevelSegment2Color(), rowCount);
    SegmentColoring coloring =
        settings.GetSegmentColoring(GetColor(ColorSlot::Segment1), GetColor(ColorSlot::Segment2));
    // Levels are handed to LitColor relative to the split row, so the second colour has to begin
    // at 0. With 40 rows and the split at 29, row 28 gives -2, row 29 gives 0 and row 39 gives 20.
    coloring.secondFromDB = 0;

    std::vector<LampColors> colors;
    for (int row = 0; row < rowCount; ++row) {
        const Color lit = coloring.LitColor(rowCount, row, (row - splitRow) * kRangeDB / rowCount);
        colors.push_back({lit, MakeLightsOutColor(lit, GetBackgroundColor(), settings.GetLightsOutColorAdjustment())});
    }
    return colors;
}

void TMeterSpectrumBar::DrawChannel(const Channel& channel, RenderData& data, const TLevels& levels) {
    if (data.rows.IsEmpty()) return;
    FollowSpectrum(data, *levels.TimedLevelPtr, channel.index);
    PaintRows(data);
    channel.canvas.Stretch(data.rows, data.picture, data.picture.Bounds(), IsScaled(channel) ? HALFTONE : COLORONCOLOR);
}

void TMeterSpectrumBar::FollowSpectrum(RenderData& data, const TimedLevel& block, int positionIndex) const {
    const ChannelMode mode = GetChannelMode();
    // In Mixed mode a band shows both channels, with the left in half 0 and the right in half 1.
    // The other modes use half 0 alone, and the position picks the side where BandValue needs one.
    const int halves = mode == ChannelMode::Mixed ? 2 : 1;
    for (int band = 0; band < Settings().GetBandCount(); ++band) {
        const int bin = data.bins[band];
        for (int half = 0; half < halves; ++half) {
            const int value =
                BandValue(mode, positionIndex + half, block.frequency[kLeft][bin], block.frequency[kRight][bin]);
            data.bands[band][half].Follow(value, static_cast<int>(data.rowColors.size()), rules_);
        }
    }
}

void TMeterSpectrumBar::PaintRows(RenderData& data) {
    const Color background = GetBackgroundColor();
    const bool mixed = GetChannelMode() == ChannelMode::Mixed;
    const int bandCount = Settings().GetBandCount();
    const PixelView pixels = data.picture.Pixels();
    strip_->SetBackground(background);
    for (int row = 0; row < std::ssize(data.rowColors); ++row) {
        for (int band = 0; band < bandCount; ++band) {
            const auto colorOf = [&](int half) {
                return data.bands[band][half].ColorOfRow(row, data.rowColors[row], rules_);
            };
            const Color first = colorOf(0);
            // In Mixed mode the halves supply the first two colours and the third falls back to
            // the background; otherwise one colour serves for all three.
            strip_->SetColors(band, {first, mixed ? colorOf(1) : first, mixed ? background : first});
        }
        // The strip is a single row used again and again, so the colours of all bands must be set
        // before it is painted. Pixels count from the top: in a picture of 100 with rows of 4, row
        // 0 starts at 96 and row 24 at 0.
        strip_->Paint(pixels, data.picture.Height() - (row + 1) * strip_->Extent().height);
    }
}

void TMeterSpectrumBar::AddMenuItems(Menu& menu) {
    using P = Property;
    P& settings = Settings();
    AddFaceMenu(menu, settings);
    AddChoiceMenu(menu, NameText::ColorPattern, Stored(settings, &P::GetColorPattern, &P::SetColorPattern),
                  {ValueText::SingleColor, ValueText::Gradation, ValueText::Rainbow});
    AddSpectrumLightingMenu(menu, Stored(settings, &P::GetDisplayType, &P::SetDisplayType));
    AddSpectrumHoldMenu(menu, Stored(settings, &P::GetPeakHoldType, &P::SetPeakHoldType));
    AddChoiceMenu(menu, NameText::FontSize, Stored(settings, &P::GetInplantFontType, &P::SetInplantFontType),
                  {ValueText::FontSmall, ValueText::FontLarge});
    AddOptionItems(menu, settings, {Option::ChangeBG2PBG, Option::ShowScale, Option::ShowFrame});
    AddChannelMenu(menu, settings);
}

}  // namespace sorvex
