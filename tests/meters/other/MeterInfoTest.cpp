/*
 * Checks the text meter's pages: how a marker in the format splits them and sets their look, when
 * their text is refreshed, and how one page gives way to the next. Tests find text by the bounds
 * of its colour, and follow time by the number of frames drawn. The fixture turns the frame off
 * and uses white text, so that only the page's own content is measured.
 */
#include "meters/other/MeterInfo.h"

#include "foundation/SorvexInformation.h"
#include "support/MeterRig.h"
#include "support/Pictures.h"

namespace sorvex::test {
namespace {

class InfoMeter : public testing::Test {
protected:
    InfoMeter() {
        settings.SetBoolValue(Option::ShowFrame, false);
        settings.SetBoolValue(Option::ChangeBG2PBG, false);
        settings.SetColor(ColorSlot::Foreground, kWhite);
        settings.SetFontSize(24);
    }

    Rect Text(Color color = kWhite, int frames = 1) { return BoundsOf(rig.Draw(frames), color); }

    MeterRig rig{L"Info", {200, 100}};
    TInfoMeterProperty& settings = rig.Settings<TInfoMeterProperty>();
};

TEST_F(InfoMeter, APageTakesItsLookFromItsMarkerOrElseFromTheSettings) {
    // The marker begins the second page and styles only that one. The first H takes its look from
    // the settings, where the unknown alignment 7 counts as left.
    settings.SetFormat(L"H%\\[HALIGN=RIGHT,VALIGN=BOTTOM,SIZE=40,FCOLOR=red,BCOLOR=blue]H");
    settings.SetAlignment(TextAlignment{7});
    const Rect first = Text();
    EXPECT_EQ(first.Intersection({0, 0, 50, 50}), first);
    rig.Click({NameText::TextAlignmentHorz, ValueText::TextCenter});
    // For centred text the two edges add up to the width of 200.
    EXPECT_NEAR(Text().left + Text().right, 200, 4);

    rig.Click({CaptionText::Page, L"2"});
    const Rect second = Text(kRed);
    EXPECT_EQ(second.Intersection({140, 30, 200, 100}), second);
    // Size 40 against 24 is a factor of 1.67, so 1.5 leaves room for rounding in the font.
    EXPECT_GT(second.Height(), first.Height() * 3 / 2);
    EXPECT_EQ(rig.At({0, 0}), kBlue);

    settings.SetBoolValue(Option::LightsOffAtStop, true);
    // The second page's text is red, so white text means that changing the option has brought back
    // the first page.
    EXPECT_FALSE(Text().IsEmpty());
    rig.sound.Block().state = PlayState::Stopped;
    EXPECT_TRUE(Text().IsEmpty());
    EXPECT_FALSE(Text(MakeLightsOutColor(kWhite, kBlack, 10)).IsEmpty());
}

TEST_F(InfoMeter, RefreshesAtThePagesIntervalAndWithTheMedia) {
    settings.SetFormat(L"%![value]%T");
    EXPECT_TRUE(Text().IsEmpty());
    TSorvexInformation::SetSharedValue(L"value", L"H");
    EXPECT_TRUE(Text(kWhite, 23).IsEmpty());
    // This is the 25th frame; at 40 ms each, that ends the first second.
    const int width = Text().Width();
    EXPECT_GT(width, 0);
    TMediaInformation::SetMediaInfo(2, 44100, L"H", {}, {});
    // New media shows in the very next frame, without waiting for the interval.
    EXPECT_GT(Text().Width(), width);
    EXPECT_ANY_THROW(FindItem(rig.Meter().BuildContextMenu(), {CaptionText::Page}));
}

TEST_F(InfoMeter, TurnsItsPagesWithEveryEffect) {
    using enum PageSwitchEffect;
    settings.SetFormat(L"%\\[BCOLOR=red] %\\[BCOLOR=blue] ");
    settings.SetPageSwitchInterval(1);
    // The third of ten steps shows 3/10 of 20000 pixels. BlindsDown opens 3 rows in each of ten
    // strips, the last at 90 to 93.
    const struct {
        PageSwitchEffect effect;
        Rect reach;  // of the next page in the third frame
        int pixels;
    } cases[] = {
        {None, {0, 0, 200, 100}, 20000},        {BlindsDown, {0, 0, 200, 93}, 6000}, {WipeDown, {0, 0, 200, 30}, 6000},
        {BlindsAcross, {0, 0, 193, 100}, 6000}, {WipeAcross, {0, 0, 60, 100}, 6000},
    };
    for (const auto& c : cases) {
        settings.SetPageSwitchEffect(c.effect);
        // Frame 24 is the last before the turn. Later cases are red here too because setting the
        // effect starts the pages over.
        EXPECT_EQ(CountPixels(rig.Draw(24), kRed), 20000);
        EXPECT_EQ(Text(kBlue, 3), c.reach);
        // Zero frames returns the picture without moving time on, so it is the same third frame.
        EXPECT_EQ(CountPixels(rig.Draw(0), kBlue), c.pixels);
        EXPECT_EQ(CountPixels(rig.Draw(7), kBlue), 20000);
    }
    EXPECT_EQ(CountPixels(rig.Draw(34), kRed), 20000);
    settings.SetPageSwitchInterval(0);
    // An interval of zero means the pages never turn.
    EXPECT_EQ(CountPixels(rig.Draw(50), kRed), 20000);
}

}  // namespace
}  // namespace sorvex::test
