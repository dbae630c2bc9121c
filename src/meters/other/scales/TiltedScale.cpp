/*
 * Draws a scale turned about the middle of its rectangle. The constructor lays out the horizontal
 * measures once in untilted coordinates; Paint stores the current tilt and walks outward from the
 * value in both directions until the lines leave the rectangle. Points for lines pass through
 * Stroke, which turns them by way of OnCanvas, so tilt_ must be set before anything is drawn or
 * tested for visibility. For labels only the centre is turned.
 */
#include "meters/other/scales/TiltedScale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/NumberText.h"

namespace sorvex {
namespace {

// A low, wide meter that stands upright would otherwise draw a million lines onto a few hundred pixels.
constexpr int kMostLinesPerSide = 4096;
constexpr int kCenterLabelPadding = 4;

// Takes count fiftieths of a length: 8 of 200 pixels are 32.
int Fiftieths(int whole, std::uint8_t count) {
    return SafeRound(whole / 50.0L * LowSevenBits(count));
}

}  // namespace

TiltAngle TiltAngle::FromDegrees(Extended degrees) {
    const Extended radians = degrees * std::numbers::pi_v<Extended> / 180;
    return {std::sin(radians), std::cos(radians)};
}

// Reads the layout settings once, so a change to lengths, margin, fonts or alignment needs a new
// object. The floor is kept in tenths to compare with line numbers: -27.36 becomes -273.
TiltedScale::TiltedScale(const TVUTiltScaleMeterProperty& settings, const Rect& rect, double floor)
    : settings_(&settings),
      rect_(rect),
      floorTenths_(SafeTrunc(floor * 10)),
      graduation_(settings, rect.Height()),
      labels_(settings.GetFont(), settings.GetColor(ColorSlot::Scale),
              settings.GetBoolValue(Option::Decimally) ? L"+00.0" : L"+00"),
      acrossMiddle_(LowSevenBits(settings.GetTiltLineType()) == TiltLineType::AcrossMiddle) {
    LayOutLines();
}

void TiltedScale::Paint(Canvas& canvas, Extended value, TiltAngle tilt, Color background) {
    tilt_ = tilt;
    // At a height of 1 there are no pixels per unit, so all lines would fall on one spot and the
    // walk would not leave the rectangle.
    if (LowSevenBits(settings_->GetScaleLineLength()) > 0 && rect_.Height() > 1) {
        const int nearest = graduation_.LineNear(value);
        const int step = graduation_.Step();
        // Starts one step on, since the second walk already draws the nearest line.
        PaintLinesFrom(canvas, nearest + step, step, value, background);
        PaintLinesFrom(canvas, nearest, -step, value, background);
    }
    if (settings_->GetBoolValue(Option::ShowCurrentValue)) PaintValueLine(canvas);
}

// A point that repeats the one before it is left out, since a wide pen would make a joint there.
void TiltedScale::Stroke(Canvas& canvas, std::initializer_list<Point> points) const {
    std::array<Point, 5> turned;
    std::size_t count = 0;
    for (const Point point : points) {
        const Point placed = OnCanvas(point);
        // Points are compared after turning and rounding, because different points can land on one
        // pixel. The array holds five points; at() throws if a longer list is passed.
        if (count == 0 || placed != turned[count - 1]) turned.at(count++) = placed;
    }
    if (count > 1) canvas.Polyline(std::span(turned).first(count));
}

void TiltedScale::LayOutLines() {
    // In a wide meter the scale keeps to a square.
    const int width = rect_.Height() < rect_.Width() ? rect_.Height() / 2 * 2 : rect_.Width();
    // Coordinates count from the middle, and the margin is taken off both sides: width 100 and
    // margin 5 give -45 to 45.
    const int left = settings_->GetMarginHorz() - width / 2;
    const int right = width - width / 2 - settings_->GetMarginHorz();
    const Size half = labels_.Half();
    leftLabel_ = left + half.width;
    rightLabel_ = right - half.width;

    // Room is reserved on both sides even when labels stand on one, which keeps the lines
    // symmetrical about the middle.
    const int labelRoom =
        settings_->GetUsedScaleAlignment() == ScaleAlignment::Center ? 0 : 2 * half.width + half.height;
    // From -45 to 45 with a label half size of 10 by 6, the room is 26 a side, so halfWidth_ is
    // (90 - 52) / 2 = 19 and the ends lie at -19 and 19. A line length of 8 then gives pieces of 3
    // pixels.
    halfWidth_ = (right - left - 2 * labelRoom) / 2;
    pieceLength_ = Fiftieths(halfWidth_, settings_->GetScaleLineLength());
    // Across the middle, the two pieces meet at 0 and the outer ends follow from the line length
    // instead of the margin.
    leftEnd_ = acrossMiddle_ ? -pieceLength_ : left + labelRoom;
    rightEnd_ = acrossMiddle_ ? pieceLength_ : right - labelRoom;
    shortening_ = Fiftieths(halfWidth_, settings_->GetScaleLineLength2());
}

bool TiltedScale::IsOutside(int y) const {
    // For each axis: -1 before the rectangle, 1 behind it, 0 within.
    const auto sideOf = [this](Point p) {
        return Point{(p.x > rect_.right) - (p.x < rect_.left), (p.y > rect_.bottom) - (p.y < rect_.top)};
    };
    // Both ends have to be tested after turning. If they lie beyond the same edge, the line misses
    // the rectangle; one end left and the other right with no vertical overshoot still counts as
    // visible.
    const Point a = sideOf(OnCanvas({leftEnd_, y}));
    const Point b = sideOf(OnCanvas({rightEnd_, y}));
    const bool bothInCorners = a.x * a.y * b.x * b.y != 0;
    return bothInCorners || a.x * b.x > 0 || a.y * b.y > 0;
}

void TiltedScale::PaintLinesFrom(Canvas& canvas, int line, int step, Extended value, Color background) const {
    // The cap ends the walk when lines are so dense that thousands fit before one leaves the
    // rectangle.
    for (int count = 0; count < kMostLinesPerSide; ++count, line += step) {
        // Moves the origin from the high end to the middle: at height 201 the current value has
        // offset 100, which becomes y = 0.
        const int y = graduation_.OffsetOf(line, value) - rect_.Height() / 2;
        if (IsOutside(y)) return;
        PaintLine(canvas, line, y);
        if (Graduation::IsLong(line)) PaintLabels(canvas, line, y, background);
    }
}

void TiltedScale::PaintLine(Canvas& canvas, int line, int y) const {
    const bool dashed = line < 0 && settings_->GetDotAtLessthan0dB();
    canvas.SetPen(MakeScalePen(*settings_, ColorSlot::Scale, dashed ? PenStyle::Dash : PenStyle::Solid));
    const Point leftInner{leftEnd_ + pieceLength_, y};
    const Point rightInner{rightEnd_ - pieceLength_, y};

    // When this is false, lines between whole units are drawn like the long ones, hooks included.
    const bool hasShortLines = LowSevenBits(settings_->GetScaleLineLength2()) > 0 && shortening_ < pieceLength_;
    if (hasShortLines && !Graduation::IsLong(line)) {
        const Point left{leftEnd_ + shortening_, y};
        const Point right{rightEnd_ - shortening_, y};
        if (acrossMiddle_) return Stroke(canvas, {left, right});
        Stroke(canvas, {leftInner, left});
        Stroke(canvas, {rightInner, right});
        return;
    }

    // The hooks point toward the 0 dB line.
    const int hookLength = LowSevenBits(settings_->GetUpAndDownLineLength());
    const Point hook{0, line == 0 ? 0 : line < 0 ? -hookLength : hookLength + 1};
    const Point left{leftEnd_, y};
    const Point right{rightEnd_, y};
    if (acrossMiddle_) return Stroke(canvas, {left + hook, left, right, right + hook});
    Stroke(canvas, {left + hook, left, leftInner});
    Stroke(canvas, {right + hook, right, rightInner});
}

void TiltedScale::PaintLabels(Canvas& canvas, int line, int y, Color background) const {
    const auto pattern = settings_->GetBoolValue(Option::Decimally) ? kDecibelPattern : kWholeDecibelPattern;
    // With floorTenths_ at -273, line -270 is labelled -27 and line -280 shows dashes.
    const std::wstring text = line > floorTenths_ ? FormatNumber(pattern, line / 10) : L"---";
    const auto roomAt = [&](int x) { return labels_.Around(OnCanvas({x, y})); };

    const ScaleAlignment alignment = settings_->GetUsedScaleAlignment();
    if (alignment == ScaleAlignment::Center) {
        // The negative inset widens the box by 4 pixels a side. It is painted after its line, so
        // it clears a gap for the label.
        const Rect box = roomAt(0).Inset(-kCenterLabelPadding);
        canvas.SetPen({.style = PenStyle::Clear});
        canvas.SetBrushColor(background);
        canvas.Rectangle(box);
        return labels_.Print(canvas, text, box);
    }
    if (alignment != ScaleAlignment::RightOrBottom) labels_.Print(canvas, text, roomAt(leftLabel_));
    if (alignment != ScaleAlignment::LeftOrTop) labels_.Print(canvas, text, roomAt(rightLabel_));
}

// The value sits at y = 0, the point the scale turns about, so this line tilts but does not slide.
// Each half stops 10 pixels short of the middle.
void TiltedScale::PaintValueLine(Canvas& canvas) const {
    constexpr int kGap = 10;
    canvas.SetPen(MakeScalePen(*settings_, ColorSlot::Foreground));
    const CurrentValueLineType type = LowSevenBits(settings_->GetCurrentValueLineType());
    if (type == CurrentValueLineType::Peak)
        return Stroke(canvas, {{-halfWidth_, 0}, {-kGap, 0}, {0, -kGap}, {kGap, 0}, {halfWidth_, 0}});

    Stroke(canvas, {{-halfWidth_, 0}, {-kGap, 0}});
    Stroke(canvas, {{kGap, 0}, {halfWidth_, 0}});
    if (type == CurrentValueLineType::Chevron) Stroke(canvas, {{-8, 8}, {0, -8}, {8, 8}});
    if (type == CurrentValueLineType::Stroke) Stroke(canvas, {{0, -15}, {0, -5}});
}

}  // namespace sorvex
