/*
 * Lays out and paints a half-disc whose radius stands for frequency and whose angle stands for the
 * lean between the channels. The constructor fixes the geometry, the bins of each ring, the spokes
 * and the grid rings; the paint methods only read them. Grid circles are drawn whole, so the
 * caller has to clip to Plot first, while marks are tested against it one by one.
 */
#include "meters/other/balance/BalanceDisc.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace sorvex {
namespace {

constexpr Extended kRadiansPerDegree = std::numbers::pi_v<Extended> / 180;
// A lean is measured in 255 steps of 0.3529 degrees, so that a full one stays just above the horizontal.
constexpr Extended kDegreesOfFullLean = 255 * 0.3529L;
constexpr std::size_t kMostGridRings = 49;

int KilohertzOf(Extended frequency) {
    return SafeTrunc(frequency / 1000);
}

}  // namespace

// The order of the members matters, since walk_ needs both radii and rings_ needs walk_. For a
// rectangle 203 wide, radius_ is 101 and innerRadius_ 12, which leaves 89 rings. Without a limit
// the walk counts from one bin before the lowest, so that the first ring begins at the lowest.
BalanceDisc::BalanceDisc(const TSpectrumBalanceMeterProperty& settings, const FrequencyAxis& axis, const Rect& rect)
    : font_(BitmapFont::Of(settings.GetInplantFontType())),
      rect_(rect),
      radius_(HalfWidthOf(rect)),
      innerRadius_(radius_ / 8),
      center_{rect.left + radius_, rect.bottom - (settings.GetBoolValue(Option::ShowScale) ? 2 * font_.Height() : 1)},
      walk_{axis, radius_ - innerRadius_, settings.GetLimitationSamplingRange()},
      angleFactor_(settings.GetAngleFactor()),
      rings_(walk_.From(0, UnlimitedBin(axis.low) - (walk_.limited ? 0 : 1))) {
    LayOutSpokes();
    LayOutGridRings();
}

void BalanceDisc::PaintLabels(Canvas& canvas) const {
    const auto print = [&](std::wstring_view text, int radius, UINT alignment) {
        const Rect box = CircleBox(radius);
        font_.Draw(canvas, text, {box.left, center_.y, box.right, rect_.bottom}, alignment | DT_VCENTER | DT_NOCLIP);
    };
    const auto printOnBothSides = [&](std::wstring_view text, int radius) {
        print(text, radius, DT_LEFT);
        print(text, radius, DT_RIGHT);
    };

    const std::wstring low = FormatFrequencyLabel(walk_.axis.low);
    const std::wstring high = FormatFrequencyLabel(walk_.axis.high);
    for (const auto& [radius, kilohertz] : gridRings_) {
        // With a limited range the two end frequencies get labels of their own, so kilohertz
        // labels that would run into them are left out.
        const bool clearOfEnds =
            radius > font_.Measure(low).width / 2 + 10 && radius_ - radius > font_.Measure(high).width + 4;
        if (!walk_.limited || clearOfEnds) printOnBothSides(Format(L"{}k", kilohertz), radius);
    }
    if (!walk_.limited) return;
    print(low, innerRadius_, DT_CENTER);
    printOnBothSides(high, radius_);
}

Rect BalanceDisc::Plot() const {
    return rect_.Intersection({rect_.left, center_.y - radius_, rect_.right, center_.y + 1});
}

void BalanceDisc::PaintGrid(Canvas& canvas) const {
    const Brush background = canvas.GetBrush();
    canvas.SetBrushClear();
    canvas.Ellipse(CircleBox(radius_));
    for (const GridRing& ring : gridRings_) canvas.Ellipse(CircleBox(ring.radius));
    canvas.DrawLines(spokes_);
    canvas.SetBrush(background);
    // Filled with the background, this covers the inner ends of the spokes, which all start at the
    // centre.
    canvas.Ellipse(CircleBox(innerRadius_));
}

void BalanceDisc::PaintMarks(Bitmap& canvas, const BalanceReader& reader) const {
    const auto radiansOfFullLean = static_cast<double>(angleFactor_ * kDegreesOfFullLean * kRadiansPerDegree);
    const Rect plot = Plot();
    const PixelView pixels = canvas.Pixels();
    int radius = innerRadius_;
    for (const BalanceRing& ring : rings_) {
        for (int bin = ring.firstBin; bin <= ring.lastBin; ++bin) {
            const auto mark = reader.At(bin);
            if (!mark) continue;
            // With a factor of 2, a lean of 0.5 comes to about 90 degrees and a lean of 1 to about
            // 180, which falls below the plot and is not drawn.
            const double angle = mark->lean * radiansOfFullLean;
            const Point dot{SafeRound(center_.x + radius * std::sin(angle)),
                            SafeRound(center_.y - radius * std::cos(angle))};
            if (plot.Contains(dot)) pixels[dot] = mark->color;
        }
        ++radius;
    }
}

void BalanceDisc::LayOutSpokes() {
    // Clockwise from straight up. The ends are rounded half to even.
    const auto add = [this](Extended degrees) {
        const Extended angle = degrees * kRadiansPerDegree;
        spokes_.push_back({center_, center_ + Point{SafeTrunc(std::rint(radius_ * std::sin(angle))),
                                                    -SafeTrunc(std::rint(radius_ * std::cos(angle)))}});
    };
    for (int quarters = -3; quarters <= 3; ++quarters) add(quarters * 22.5L * angleFactor_);
    add(-90);
    add(90);
}

// At whole kilohertz, as far as their labels have room.
void BalanceDisc::LayOutGridRings() {
    const int leastGap = font_.Measure(L"00k").width + 2;
    int radius = innerRadius_;
    // Lets the first ring stand closer to the inner circle than later rings to each other: with a
    // least gap of 20, 6 pixels suffice.
    int lastRadius = innerRadius_ - 15;
    int lastKilohertz = KilohertzOf(walk_.axis.low);
    for (const BalanceRing& ring : walk_.From(1, -1)) {
        ++radius;
        const int kilohertz = KilohertzOf(ring.frequency);
        // The kilohertz is remembered even when its ring has no room. If 3 is refused, the next
        // candidate is the ring where 4 begins, not a later one within 3.
        if (std::exchange(lastKilohertz, kilohertz) == kilohertz || radius - lastRadius <= leastGap) continue;
        gridRings_.push_back({radius, kilohertz});
        lastRadius = radius;
        if (gridRings_.size() == kMostGridRings) return;
    }
}

}  // namespace sorvex
