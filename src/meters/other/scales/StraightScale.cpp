/*
 * Draws a scale that slides past a fixed middle. The constructor works out where the lines start
 * and end; Paint then fills the background, draws lines with their labels, and puts the value box
 * on top. Layout is done as if the scale stood upright, and coordinates are transposed just before
 * drawing when it is horizontal. The settings are held by pointer and must outlive the scale.
 */
#include "meters/other/scales/StraightScale.h"

#include <algorithm>

#include "platform/NumberText.h"

namespace sorvex {
namespace {

constexpr wchar_t kBelowFloor[] = L"-";
constexpr int kValuePadding = 3;

}  // namespace

StraightScale::StraightScale(const ScaleMeterProperty& settings, const StraightScaleStyle& style,
                             ScaleAlignment alignment, const Rect& rect, double floor)
    : settings_(&settings),
      style_(style),
      alignment_(alignment),
      rect_(Turned(rect)),
      floor_(floor),
      graduation_(settings, rect_.Height()),
      labels_(settings.GetFont(), settings.GetColor(ColorSlot::Scale), style.sample),
      figures_(settings.GetCurrentValueFont(), settings.GetColor(ColorSlot::Foreground), style.sample) {
    // Comes last because it reads rect_ and alignment_.
    LayOutCombs();
}

void StraightScale::Paint(Bitmap& canvas, Extended value, Color background) const {
    canvas.FillRect(canvas.Bounds(), background);
    // A line length of 0 leaves no combs, which drops the labels along with the lines.
    if (!combs_.empty()) PaintLines(canvas, value);
    if (settings_->GetBoolValue(Option::ShowCurrentValue)) PaintValue(canvas, value, background);
}

void StraightScale::LayOutCombs() {
    const int length = LowSevenBits(settings_->GetScaleLineLength());
    if (length == 0) return;
    if (alignment_ == ScaleAlignment::Center) {
        // A label takes the place of the long line.
        const int start = rect_.Center().x - length / 2;
        // longEnd equals start, which PaintLines takes as no line, leaving the spot free for the
        // label.
        combs_.push_back({start, start, start + length});
        return;
    }
    // A length of 10 and a second length of 4 give short lines of 6. A second length as large as
    // the first gives 0, so short lines vanish.
    const int shortLength = std::max(length - LowSevenBits(settings_->GetScaleLineLength2()), 0);
    if (alignment_ != ScaleAlignment::RightOrBottom)
        combs_.push_back({rect_.left, rect_.left + length, rect_.left + shortLength});
    // Lines of this comb run leftward from the right edge, so its ends are smaller than its start.
    if (alignment_ != ScaleAlignment::LeftOrTop)
        combs_.push_back({rect_.right, rect_.right - length, rect_.right - shortLength});
}

void StraightScale::PaintLines(Canvas& canvas, Extended value) const {
    const auto pattern = settings_->GetBoolValue(Option::Decimally) ? style_.labelPattern : style_.wholeLabelPattern;
    canvas.SetPen(MakeScalePen(*settings_, ColorSlot::Scale));
    // With range 2, step 2 and value 3.25, lines run from 52 down to 12, that is from 5.2 to 1.2.
    const int lowest = graduation_.LowestLine(value);
    for (int line = graduation_.HighestLine(value); line >= lowest; line -= graduation_.Step()) {
        const int offset = graduation_.OffsetOf(line, value);
        // Offsets count from the high end. A horizontal scale is mirrored here so that, once
        // turned, high values lie at the right.
        const int y = style_.horizontal ? rect_.bottom - 1 - offset : rect_.top + offset;
        const bool isLong = Graduation::IsLong(line);
        for (const Comb& comb : combs_) {
            const int end = isLong ? comb.longEnd : comb.shortEnd;
            if (end != comb.start) canvas.DrawLine(Turned(Point{comb.start, y}), Turned(Point{end, y}));
        }
        if (!isLong) continue;
        const int units = line / 10;
        labels_.Print(canvas, units > floor_ ? FormatNumber(pattern, units) : kBelowFloor,
                      Band(y, Turned(labels_.Half()).height));
    }
}

void StraightScale::PaintValue(Canvas& canvas, Extended value, Color background) const {
    const Rect box = Band(rect_.Center().y, Turned(figures_.Half()).height + kValuePadding);
    // The box is filled with the background, so it hides the lines and labels that passed beneath
    // it.
    canvas.SetPen({settings_->GetColor(ColorSlot::Grid)});
    canvas.SetBrushColor(background);
    canvas.Rectangle(box);
    figures_.Print(canvas, value > floor_ ? FormatNumber(style_.valuePattern, value) : kBelowFloor, box.Inset(1));
}

}  // namespace sorvex
