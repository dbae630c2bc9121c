/*
 * Checks the XY scope, which plots the right channel across and the left upward, through single
 * points, vectors, colours, sizes and settings. Constant bytes in both channels put a whole frame
 * on one spot, so a test can name the pixel it expects; a tone gives a full line instead. Several
 * settings bind one another: rotation excludes the scale and free axes, and equal axes tie the
 * width of the meter to its height, with an allowance that depends on the scale and its font.
 * Those tests therefore depend on the order in which the settings are made.
 */
#include "meters/level/MeterXYScope.h"

#include "support/PlotFixture.h"

namespace sorvex::test {
namespace {

constexpr Color kLocus = 0x00FF39;

// The centre is (127, 127), and a step of a byte is a pixel.
class XYScope : public PlotFixture<TXYScopeMeterProperty, 255, 255> {
protected:
    // With no fading a frame is gone when the next is drawn, so each frame can be checked by
    // itself.
    XYScope() { settings.SetFadeoutTime(0); }

    const Bitmap& Draw(std::uint8_t left, std::uint8_t right) {
        block.waveform[kLeft].fill(left);
        block.waveform[kRight].fill(right);
        return rig.Draw();
    }
};

TEST_F(XYScope, MonoIsAStraightLineInEveryDisplayType) {
    rig.sound.SetTone(440, 1, 1);
    for (const std::uint8_t type : {0, 1, 2, 3}) {
        settings.SetDisplayType(XYDisplayType{type});
        // The pass before has left the rotation on.
        settings.SetRotation45Degree(false);
        const int pixels = CountPixels(rig.Draw(), kLocus);
        int onDiagonal = 0;
        for (int x = 0; x < 255; ++x) onDiagonal += rig.At({x, 254 - x}) == kLocus;
        // Equal channels satisfy x = 254 - y, so all the pixels of the locus must lie on that
        // diagonal. The count of more than 100 keeps an empty plot from passing.
        EXPECT_EQ(onDiagonal, pixels);
        EXPECT_GT(pixels, 100);

        settings.SetRotation45Degree(true);
        const Rect line = BoundsOf(rig.Draw(), kLocus);
        // Rotated by 45 degrees, the diagonal becomes the upright centre line, one column wide.
        EXPECT_EQ((std::pair{line.left, line.right}), (std::pair{127, 128}));
        EXPECT_GT(line.Height(), 250);
    }
}

TEST_F(XYScope, PlotsRightAcrossAndLeftUpwardAndFades) {
    settings.SetSamplingDensity(0);
    settings.SetFadeoutTime(15);
    // Byte r lies in column r - 1 and byte l in row 255 - l, so 138 gives 137. Byte 0 would fall
    // in row 255, below the plot, and is held in row 254.
    EXPECT_EQ(BoundsOf(Draw(0, 138), kLocus), (Rect{137, 254, 138, 255}));
    EXPECT_EQ(BoundsOf(Draw(128, 128), kLocus), (Rect{127, 127, 128, 128}));
    // A fade-out of 15 keeps 256 - 15 parts of 256 in each frame: 0xFF becomes 0xF0 and 0x39
    // becomes 0x35, both cut down to whole numbers.
    EXPECT_EQ(rig.At({137, 254}), 0x00F035u);  // 241/256 of each component
}

TEST_F(XYScope, ColorsByPlace) {
    settings.SetColorPattern(LocusPattern::RainbowByAngle);
    EXPECT_EQ(ColorAt(Draw(128, 228), {227, 127}), kRed);
    // Half a turn from red is cyan, with blue in the high byte of the colour.
    EXPECT_EQ(ColorAt(Draw(128, 28), {27, 127}), 0xFFFF00u);
    settings.SetColorPattern(LocusPattern::Gradation);
    // The radius reaches from the centre to a corner, 128 times the root of 2, and the point lies
    // 90 pixels out.
    EXPECT_EQ(ColorAt(Draw(128, 218), {217, 127}), kYellow);  // half of the radius of 181

    // A vector runs through the colours, unless it has that of its tip.
    settings.SetDisplayType(XYDisplayType::SingleColorVectors);
    EXPECT_EQ(BoundsOf(Draw(128, 218), kYellow), (Rect{127, 127, 217, 128}));
    settings.SetDisplayType(XYDisplayType::Vectors);
    // The vector starts at the centre and leaves out its tip, so it covers columns 127 to 253,
    // which are 127 pixels.
    EXPECT_EQ(CountPixels(Draw(128, 255), kBlack), 255 * 255 - 127);
    EXPECT_EQ(rig.At({218, 127}), kYellow);
    // Silence gives a vector of no length, and the one before it is gone.
    EXPECT_EQ(ColorAt(Draw(128, 128), {218, 127}), kBlack);
}

TEST_F(XYScope, EqualAxesKeepThePlotSquare) {
    settings.SetBoolValue(Option::ShowScale, true);
    // The scale needs 9 pixels more across than down, so a square plot means width = height + 9.
    // The size shrinks to fit the request, but not below 19 by 10, and neither side exceeds 1000.
    EXPECT_EQ(rig.Meter().AdjustSize({300, 200}), (Size{209, 200}));
    EXPECT_EQ(rig.Meter().AdjustSize({200, 300}), (Size{200, 191}));
    EXPECT_EQ(rig.Meter().AdjustSize({1, 1}), (Size{19, 10}));
    EXPECT_EQ(rig.Meter().AdjustSize({2000, 2000}), (Size{1000, 991}));

    rig.Resize({209, 200});
    rig.Meter().GetDisplayPosition(0).MoveEdge(Edge::Left, 50);
    // The dragged edge decides: a width of 209 - 50 = 159 gives a height of 150.
    EXPECT_EQ(rig.Bounds(), (Rect{50, 0, 209, 150}));
    settings.SetInplantFontType(BitmapFontSize::Large);
    rig.Meter().GetDisplayPosition(0).MoveEdge(Edge::Bottom, 100);
    // The large font needs 13 pixels more across, so a height of 100 gives a width of 113. The
    // left edge stays at 50 and the right one follows.
    EXPECT_EQ(rig.Bounds(), (Rect{50, 0, 163, 100}));
}

TEST_F(XYScope, ScaleThinsItsLabels) {
    settings.SetBoolValue(Option::ShowScale, true);
    const PlotScale scale = CalcXYScopeLayout(settings, {0, 0, 86, 77}).scale;
    EXPECT_EQ(scale.plot, (Rect{23, 1, 84, 61}));
    // Labels away from the centre come in pairs of opposite sign. One axis has room for steps
    // between 0 and 1, the other only for its centre and ends.
    EXPECT_EQ(LabelTexts(scale), (Strings{L"0", L"1", L"-1", L"0.7", L"-0.7", L"0.4", L"-0.4",  //
                                          L"0", L"-1", L"1"}));

    settings.SetInplantFontType(BitmapFontSize::Large);
    const PlotScale large = CalcXYScopeLayout(settings, {0, 0, 100, 77}).scale;
    EXPECT_EQ(large.plot, (Rect{28, 2, 87, 60}));
    EXPECT_EQ(LabelTexts(large), (Strings{L"0", L"1", L"-1", L"0.6", L"-0.6", L"0", L"-1", L"1"}));
}

TEST_F(XYScope, RotationExcludesScaleAndFreeAxes) {
    rig.Click({NameText::ShowScale});
    rig.Click({NameText::AspectRatio, ValueText::AspectFree});
    // Turning the rotation on takes back the two choices just made, and all three results are
    // stored.
    rig.Click({NameText::Rotation45Degree});
    rig.Click({NameText::SampleCount, ValueText::StepFewer});
    ExpectStored({{L"Rotation45Degree", 1}, {L"AspectRatio", 0}, {L"ShowScale", 0}, {L"SamplingDensity", 4}});

    settings.SetAspectRatio(AspectRatio::Free);
    EXPECT_FALSE(settings.GetRotation45Degree());
    // The setters change only the values in memory, so reloading brings back the stored rotation.
    settings.Reload();
    EXPECT_TRUE(settings.GetRotation45Degree());
    settings.SetBoolValue(Option::ShowScale, true);
    EXPECT_FALSE(settings.GetRotation45Degree());
    // Scale and rotation are now both stored as on, and on loading the scale wins.
    MeterKey(L"XYScope").WriteInteger(L"ShowScale", 1);
    settings.Reload();
    EXPECT_FALSE(settings.GetRotation45Degree());
}

TEST_F(XYScope, MenuChoicesAreStored) {
    const std::pair<ValueText, int> patterns[] = {{ValueText::Gradation, 1},
                                                  {ValueText::RainbowByAngle, 2},
                                                  {ValueText::RainbowByDistance, 3},
                                                  {ValueText::SingleColor, 0}};
    for (const auto& [caption, pattern] : patterns) {
        rig.Click({NameText::ColorPattern, caption});
        ExpectStored({{L"ColorPattern", pattern}});
    }
    rig.Click({NameText::DisplayType, ValueText::SingleColorVectors});
    rig.Click({NameText::SampleCount, ValueText::Most});
    EXPECT_ANY_THROW(rig.Click({NameText::SampleCount, ValueText::StepMore}));
    // The number grows as the samples get fewer: Most is 1, and a step to fewer makes it 2.
    rig.Click({NameText::SampleCount, ValueText::StepFewer});
    rig.Click({NameText::FontSize, ValueText::FontLarge});
    for (const NameText option : {NameText::ChangeBG2PBG, NameText::ShowGrid, NameText::ShowFrame}) rig.Click({option});
    ExpectStored({{L"DisplayType", 3},
                  {L"SamplingDensity", 2},
                  {L"InplantFontType", 1},
                  {L"ChangeBG2PBG", 1},
                  {L"ShowGrid", 1},
                  {L"ShowFrame", 1}});
    // The plot uses both channels at once, and its menu has no channel item, so the search for one
    // throws.
    EXPECT_ANY_THROW(FindItem(rig.Meter().BuildContextMenu(), {NameText::Channel}));
}

}  // namespace
}  // namespace sorvex::test
