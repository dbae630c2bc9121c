/*
 * Checks how the digital VU meter turns a level into lit segments, separators, digits and lamps.
 * The fixture writes a face to a temporary folder, selects it in the settings and lets a steady
 * tone settle; EntriesIn then tells which palette entries show a given color, one character for
 * each entry. What an entry stands for depends on the mask bits of the face, so a test calls
 * Choose before it reads the picture. One test paints a DigitalVUBar directly, to follow its
 * fading frame by frame.
 */
#include "meters/level/faces/MeterDigitalVU.h"

#include <limits>

#include "support/TestFace.h"

namespace sorvex::test {
namespace {

// The color of a lit segment as long as ColorSlot::Level1 keeps its default. The low byte is red.
constexpr Color kLevel = 0xFF7777;

// One channel, with black for all that is unlit. Full scale is level 71, so a segment spans 1.479 levels.
class DigitalVU : public testing::Test {
protected:
    // With no fade-out, a segment that goes dark is black in the next frame, so a picture shows
    // the present level and no trace of earlier ones.
    DigitalVU() {
        settings.SetChannel(ChannelMode::Left);
        settings.SetBoolValue(Option::ShowFrame, false);
        settings.SetLightsOutColorAdjustment(0);
        settings.SetFadeoutTime(0);
    }

    // The mask sits in the last palette entry and also names the file, so each set of bits gets a
    // file of its own: no bits give 0.DVF, bit 2 alone gives 4.DVF.
    void Choose(std::initializer_list<int> maskBits) {
        face.palette.back() = 0;
        face.SetMaskBits(maskBits);
        settings.SetFace(folder.Add(Format(L"{}.DVF", face.palette.back()), face));
    }
    // Twenty frames give the meter's smoothed level time to come to rest on the tone.
    void Settle(int level) {
        rig.sound.SetLevels(level, level);
        rig.Draw(20);
    }

    FaceFolder folder;
    TestFace face;
    MeterRig rig{L"DigitalVU", {}};
    // Must stay below rig, since members are initialized in the order of their declaration and
    // this reference is taken from the rig.
    TDigitalVUMeterProperty& settings = rig.Settings<TDigitalVUMeterProperty>();
};

TEST_F(DigitalVU, LightsSegmentsAndSeparators) {
    Choose({});
    Settle(5);
    // 48 * 5 / 71 is 3.38, so segment 3 lights.
    EXPECT_EQ(EntriesIn(kLevel, rig, 0, 6), "...#..");
    settings.SetDisplayType(SegmentLighting::Cumulative);
    Settle(5);
    EXPECT_EQ(EntriesIn(kLevel, rig, 0, 6), "####..");
    EXPECT_EQ(EntriesIn(kBlack, rig, 96, 6), "....##");
    // Entries 145 to 191 are the 47 gaps between neighboring segments, and a gap lights when the
    // segments on both sides do: four lit segments light 145 to 147. The outer entries 144 and 192
    // stay dark even at full level, unless the face sets bit 2.
    EXPECT_EQ(EntriesIn(kBlack, rig, 144, 6), "#...##");
    Settle(128);
    EXPECT_EQ(EntriesIn(kBlack, rig, 190, 3), "..#");
    Choose({2});
    Settle(128);
    EXPECT_EQ(EntriesIn(kBlack, rig, 144, 49), std::string(49, '.'));
    Settle(0);
    EXPECT_EQ(EntriesIn(kBlack, rig, 0, 193), std::string(193, '#'));
}

TEST_F(DigitalVU, ADotLeavesAFadingTrail) {
    Choose({});
    settings.SetFadeoutTime(4);
    settings.SetColor(ColorSlot::Level1, kRed);
    // The bar keeps its fading in the VUBarState passed in, so successive frames need the same
    // state.
    const DigitalVUBar bar(settings, kBlack);
    TAnimationBmp picture(settings.GetFace());
    VUBarState state;
    // With pure red on black, a palette value is the brightness itself. A jump from 0 to 3 lights
    // the segments passed on the way in full, and so does the fall from 3 back to 1. After that a
    // segment loses 85 a frame and is dark after three: 255, 170, 85, 0.
    const std::pair<int, std::array<Color, 5>> frames[] = {
        {0, {255, 0, 0, 0, 0}},      {3, {255, 255, 255, 255, 0}}, {3, {170, 170, 170, 255, 0}},
        {1, {85, 255, 255, 255, 0}}, {1, {0, 255, 170, 170, 0}},
    };
    for (const auto& [top, expected] : frames) {
        bar.Paint(picture, state, top);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(picture.GetPaletteColor(i), expected[i]) << top << ' ' << i;
    }
}

TEST_F(DigitalVU, ReadsOutTheLevel) {
    Choose({11, 13});
    // Minus, plus and point, then tens, units and tenths.
    const auto readOut = [&](int level, int first = 144) {
        Settle(level);
        // The spaces go in from the back, so that an insertion does not shift the places of those
        // still to come.
        return EntriesIn(kLevel, rig, first, 24).insert(17, " ").insert(10, " ").insert(3, " ");
    };
    // In each digit the fourth character is the middle bar. Silence leaves everything dark, and a
    // level too low for the scale shows three dashes. Tenths are cut off, not rounded: +2.98 reads
    // 2.9, and -0.08 reads 0.0 without a sign. A leading zero stays dark.
    EXPECT_EQ(readOut(0), "... ....... ....... .......");
    EXPECT_EQ(readOut(2), "#.# ...#... ...#... ...#...");        // -36.1 dBFS
    EXPECT_EQ(readOut(8), "#.# ##..... .#####. ###.###");        // -15.08
    EXPECT_EQ(readOut(45), "..# ....... ###.### ###.###");       // -0.08
    EXPECT_EQ(readOut(64, 229), "### ....... #.###.# ######.");  // +2.98
    Choose({12, 13});
    // Here the plus is lit alone; with bit 11 the minus lights along with it.
    EXPECT_EQ(readOut(64).substr(0, 3), ".##");

    // Zero VU that is not a number counts as -9, so level 8 reads as before. A huge one is limited
    // to 40, so full level reads -40.0.
    settings.SetDBFSAt0VU(std::numeric_limits<Extended>::quiet_NaN());
    EXPECT_EQ(readOut(8), "#.# ##..... .#####. ###.###");
    settings.SetDBFSAt0VU(1e9);
    EXPECT_EQ(readOut(128), "#.# ##.#.#. ###.### ###.###");  // -40.0
}

TEST_F(DigitalVU, LightsItsLampsAndPeakSegments) {
    Choose({});
    Settle(51);  // +1.0 VU, -7.99 dB
    EXPECT_EQ(EntriesIn(kWhite, rig, 193, 10), "######....");
    EXPECT_EQ(EntriesIn(kRed, rig, 193, 10), "......##..");
    EXPECT_EQ(EntriesIn(kBlack, rig, 208, 14), ".......#######");
    EXPECT_EQ(rig.At({208, 0}), 0x00FF39U);

    // The face on these bits keeps its own color for a lit entry 208, where the face before showed
    // the meter's green.
    face.palette[208] = 0x123456;
    Choose({3, 5, 7});
    settings.SetChannel(ChannelMode::Combined);
    Settle(51);
    EXPECT_EQ(rig.At({208, 0}), 0x123456U);
    EXPECT_EQ(EntriesIn(kYellow, rig, 193, 15), "#...#......#.#.");
    rig.Draw(6);  // past a second
    EXPECT_EQ(EntriesIn(kYellow, rig, 206, 2), ".#");
    // On the face with bits 3, 5 and 7 the lamps go out when playing stops; with bit 3 alone they
    // stay lit.
    rig.sound.Block().state = PlayState::Stopped;
    rig.Draw();
    EXPECT_EQ(EntriesIn(kYellow, rig, 193, 15), "...............");
    Choose({3});
    rig.Draw();
    EXPECT_EQ(EntriesIn(kYellow, rig, 193, 15), "#...#......#.#.");
}

TEST_F(DigitalVU, SharesItsFaceYetShowsItsOwnLampsAndBar) {
    Choose({3});
    const auto other = TMeterFactory::CreateMeterByName(L"DigitalVU", L"1");
    auto& theirs = dynamic_cast<TDigitalVUMeterProperty&>(other->GetProperty());
    theirs.SetFace(settings.GetFace());
    theirs.SetBoolValue(Option::ShowFrame, false);
    theirs.SetChannel(ChannelMode::Right);
    theirs.SetVUSensitivity(VUSensitivity::High);
    theirs.SetDisplayType(SegmentLighting::Cumulative);
    theirs.SetColor(ColorSlot::Setting, kRed);
    theirs.SetColor(ColorSlot::Level1, kWhite);
    other->GetDisplayPosition(0).SetBoundsRect({0, 0, 256, 10});
    Bitmap elsewhere({256, 10});
    const auto theirEntries = [&](Color color, int first, int count) {
        std::string shown;
        for (int entry = first; entry < first + count; ++entry)
            shown += ColorAt(elsewhere, {entry, 0}) == color ? '#' : '.';
        return shown;
    };
    // The two meters take turns within each frame. Colors that one of them left behind in the
    // shared face would show up in the picture of the other.
    const auto drawBoth = [&] {
        for (int frame = 0; frame < 20; ++frame) {
            rig.Draw();
            other->PaintMeterToCanvas(elsewhere, rig.sound.NextFrame());
        }
    };

    rig.sound.SetLevels(51, 5);  // +1 VU and -19.1 VU
    drawBoth();
    // 48 * 51 / 71 is 34.48, so segment 34 lights here, while level 5 fills segments 0 to 3 of the
    // other meter.
    EXPECT_EQ(EntriesIn(kLevel, rig, 0, 48), std::string(34, '.') + '#' + std::string(13, '.'));
    EXPECT_EQ(theirEntries(kWhite, 0, 48), std::string(4, '#') + std::string(44, '.'));

    // Stopped, the lamps of a face without that rule stay as the settings have them.
    rig.sound.Block().state = PlayState::Stopped;
    drawBoth();
    EXPECT_EQ(EntriesIn(kYellow, rig, 193, 15), "#...#......#.#.");
    EXPECT_EQ(theirEntries(kRed, 193, 15), ".##.#.....#...#");  // their fade-out is on
}

TEST_F(DigitalVU, GivesWayToWhatItsFaceRulesOut) {
    rig.Click({NameText::ColorPattern, ValueText::Rainbow});
    EXPECT_EQ(MeterKey(L"DigitalVU").ReadInteger(L"ColorPattern"), 1);
    Choose({19, 20});
    EXPECT_EQ(settings.GetDisabledItems().Mask(), 0);
    EXPECT_EQ(settings.GetDisplayType(), SegmentLighting::Simple);

    // The getters answer with what the face allows: the Rainbow picked above reads as Standard,
    // and Simple as Cumulative. In the mask, 8 stands for the frame.
    Choose({19, 21, 22});
    EXPECT_EQ(settings.GetDisabledItems().Mask(), 1 + 2 + 8);
    EXPECT_EQ(settings.GetDisplayType(), SegmentLighting::Cumulative);
    EXPECT_EQ(settings.GetColorPattern(), DigitalVUColorPattern::Standard);
    const Menu menu = rig.Meter().BuildContextMenu();
    EXPECT_FALSE(FindItem(menu, {NameText::ColorPattern, ValueText::Rainbow}).enabled);
    EXPECT_FALSE(FindItem(menu, {NameText::DisplayType, ValueText::LightingSimple}).enabled);
}

}  // namespace
}  // namespace sorvex::test
