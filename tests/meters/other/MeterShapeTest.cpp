/*
 * Draws figures on a black meter and checks them by the bounds or the number of their red and
 * yellow pixels. Menu clicks and settings choose figures, pens and blinking, and each draw moves
 * the blink clock on by one frame. The last test drives that clock directly, without a meter, to
 * read the steps of a fade.
 */
#include "meters/other/shape/MeterShape.h"

#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

// Red lines and yellow areas on black.
class Shape : public testing::Test {
protected:
    Shape() {
        settings.SetColor(ColorSlot::GradBegin, kRed);
        // Without an end colour there is no gradation; the blink test sets one to get it.
        settings.SetColor(ColorSlot::GradEnd, kNoColor);
    }

    MeterRig rig{L"Shape", {100, 100}};
    TShapeMeterProperty& settings = rig.Settings<TShapeMeterProperty>();
};

TEST_F(Shape, EachMenuItemDrawsItsFigure) {
    settings.SetLineCountHorz(3);
    // Bounds exclude their right and bottom edges, and a line leaves out its end pixel, so the
    // right side stops at 99. Three horizontal lines divide the height at 25, 50 and 75.
    const std::pair<NameText, Rect> cases[] = {
        {NameText::ShapeRight, {99, 0, 100, 99}},
        {NameText::ShapeBottomRightToBottomMiddle, {51, 99, 100, 100}},
        {NameText::ShapeTopLeftToCenter, {0, 0, 50, 50}},
        {NameText::ShapeBottomMiddleToLeftMiddle, {1, 51, 51, 100}},
        {NameText::ShapeHorizontalLines, {0, 25, 100, 76}},
        {NameText::ShapeVerticalLines, {50, 0, 51, 100}},
        {NameText::ShapeRectangle, {0, 0, 100, 100}},
    };
    for (const auto& [caption, bounds] : cases) {
        settings.SetShapeTypes({});
        rig.Click({CaptionText::Figures, caption});
        EXPECT_EQ(BoundsOf(rig.Draw(), kRed), bounds);
    }
    // The rectangle was the last figure clicked, so its flag is the only one set.
    EXPECT_EQ(MeterKey(L"Shape").ReadBinary(L"ShapeTypes"), (std::vector<std::uint8_t>{0, 0, 0, 0x10}));
    rig.Click({NameText::LineWidth, L"5"});
    EXPECT_EQ(BoundsOf(rig.Draw(), kYellow), (Rect{5, 5, 95, 95}));
}

TEST_F(Shape, UnknownPensAndBrushesAreSolid) {
    settings.SetShapeTypes({ShapeFigure::Rectangle});
    settings.SetLineType(PenStyle{9});
    settings.SetBrushTypeLine(BrushStyle{8});
    settings.SetBrushTypeFill(BrushStyle{200});
    const Bitmap& picture = rig.Draw();
    // Gaps in a dashed pen or a hatched brush would lower these counts: the outline has 396 pixels
    // and the inside 98 by 98.
    EXPECT_EQ(CountPixels(picture, kRed), 4 * 99);
    EXPECT_EQ(CountPixels(picture, kYellow), 98 * 98);
}

TEST_F(Shape, AnArcRunsCounterClockwise) {
    settings.SetShapeTypes({ShapeFigure::Arc});
    settings.SetArcAngleBegin(90);
    const Rect quarter = BoundsOf(rig.Draw(), kRed);
    // A left edge and a bottom edge near the middle place the arc in the upper right quarter. Run
    // the other way between the same ends, it would fill the other three.
    EXPECT_NEAR(quarter.left, 50, 3);
    EXPECT_NEAR(quarter.bottom, 50, 3);
}

TEST_F(Shape, BlinksOnlyWhilePlayingAndAGradationOnlyTowardItsStoppedColors) {
    settings.SetShapeTypes({ShapeFigure::Rectangle});
    settings.SetBlinkType(BlinkType::OnOff);
    settings.SetBlinkSpeed(2);  // 120 ms: three frames of 40
    const auto watch = [&] {
        std::string frames;
        for (int i = 0; i < 12; ++i) frames += ColorAt(rig.Draw(), {50, 50}) == kYellow ? '#' : '.';
        return frames;
    };
    EXPECT_EQ(watch(), "#####...###.");
    rig.sound.Block().state = PlayState::Stopped;
    EXPECT_EQ(watch(), "############");

    rig.sound.Block().state = PlayState::Playing;
    settings.SetColor(ColorSlot::GradEnd, kWhite);
    settings.SetGradationStep(3);
    // A gradation stays lit while playing until lights off at stop is chosen. The pattern then
    // equals the first one, so blinking has begun afresh.
    EXPECT_EQ(watch(), "############");
    rig.Click({NameText::LightsOffAtStop});
    EXPECT_EQ(watch(), "#####...###.");
}

TEST_F(Shape, FadesRampOverTenSteps) {
    const std::pair<BlinkType, const char*> cases[] = {{BlinkType::FadeIn, "0123456789012345678901"},
                                                       {BlinkType::FadeOut, "9876543210987654321098"},
                                                       {BlinkType::FadeOutAndIn, "9876543210012345678998"},
                                                       {BlinkType{5}, ""}};
    for (const auto& [type, expected] : cases) {
        settings.SetBlinkType(type);
        BlinkClock clock(settings);
        std::string steps;
        // The 44 ticks of 50 ms give 22 steps, one per 100 ms. Out and in repeats the step at each
        // turn, 0 0 and 9 9, while the unknown type gives no phase at all.
        for (int i = 0; i < 44; ++i) {
            if (const auto phase = clock.Tick(50)) steps += std::to_string(phase->AsRising().step);
        }
        EXPECT_EQ(steps, expected);
    }
}

}  // namespace
}  // namespace sorvex::test
