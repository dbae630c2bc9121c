/*
 * Checks how the needle meters move, draw and color their needles, and how they keep their size.
 * PeakNeedle is tested alone first, by calling Follow once for each frame and reading its
 * deflection as a share of full scale. The other tests share a fixture, instantiated for the peak
 * and the VU property, that writes a face with a known pivot, lets the needle settle and compares
 * the bounds of its color with the place the scale gives. Lamps and recolored parts are read from
 * the top row of the picture, where a palette entry shows at the x of its own number.
 */
#include <cmath>

#include "meters/level/faces/MeterAnalogPeak.h"
#include "meters/level/faces/MeterAnalogVU.h"
#include "support/TestFace.h"

namespace sorvex::test {
namespace {

constexpr Color kGreen = 0x00FF39;

// Frames come 40 ms apart, at a rate ratio of 1.
TEST(PeakNeedle, RisesAtOnceAndFallsByItsSpeed) {
    const struct {
        std::uint8_t speed;
        int level;
        PeakNeedle::Rest rest;
        double expected;
    } cases[] = {
        {100, 120, {}, 120}, {100, 99, {}, 99}, {100, 0, {}, 90},
        {0, 20, {}, 20},     {5, 20, {}, -60},  {5, 20, PeakNeedle::Rest::Pinned, 0},
    };
    // The first Follow lifts the needle to 100 at once, so the second shows the fall of a single
    // frame. Speed 100 takes off 10, or less if the level is nearer; speed 0 drops straight to the
    // level. Speed 5 takes off 160 and carries the needle past the level to -60, unless it is
    // pinned at 0.
    for (const auto& c : cases) {
        PeakNeedle needle;
        needle.Follow(100, {c.speed}, c.rest);
        needle.Follow(c.level, {c.speed}, c.rest);
        EXPECT_DOUBLE_EQ(static_cast<double>(needle.Deflection() * 128), c.expected) << &c - cases;
    }
}

TEST(PeakNeedle, HoldWaitsAndThenSinks) {
    constexpr PeakNeedle::Speeds kSpeeds{.fall = 0, .holdFall = 4, .holdTime = 2};  // 66 ms, then 32 a frame
    PeakNeedle needle;
    needle.Follow(100, kSpeeds, {});
    // The wait of 66 ms runs out within the second frame, and the sinking starts with the third:
    // 68, then 36. The next step would reach 4, below the level of 10, so the hold stops there and
    // ends.
    for (const int expected : {100, 100, 68, 36, 10}) {
        needle.Follow(10, kSpeeds, {});
        EXPECT_EQ(needle.HoldDeflection() * 128, expected);
    }
    EXPECT_FALSE(needle.IsHolding());
}

// A face whose needle is 100 long and turns about (100, 150).
template <class Property>
class NeedleFixture : public testing::Test {
protected:
    NeedleFixture() {
        face.palette[214] = 100;
        face.palette[215] = 150;
        face.palette[216] = 100;
        settings.SetChannel(ChannelMode::Left);
        settings.SetBoolValue(Option::ShowFrame, false);
        // A thin needle is one pixel wide, which lets the tests compare exact bounds.
        settings.SetNeedleThickness(NeedleThickness::Thin);
    }

    // Tests change the palette between calls, so each call writes a file under a new number
    // instead of overwriting a face already in use.
    void Choose(std::initializer_list<int> maskBits = {}) {
        face.SetMaskBits(maskBits);
        const auto extension = settings.GetFaceKind() == FaceKind::AnalogVU ? L"AVF" : L"APF";
        settings.SetFace(folder.Add(Format(L"{}.{}", ++faceCount, extension), face));
    }
    // Eighty frames are 3.2 seconds, enough for the needle to come to rest from wherever it stood.
    const Bitmap& Settle(int left, int right = 0) {
        rig.sound.SetLevels(left, right);
        return rig.Draw(80);
    }

    FaceFolder folder;
    int faceCount = 0;
    TestFace face{.size = {256, 200}};
    MeterRig rig{Property::kKindName, {1000, 1000}};
    // Taken from the rig, and so declared after it.
    Property& settings = rig.template Settings<Property>();
};
using AnalogPeak = NeedleFixture<TAnalogPeakMeterProperty>;
using AnalogVU = NeedleFixture<TAnalogVUMeterProperty>;

TEST_F(AnalogPeak, ShowsTheChannelsOfItsModeAndHoldsThePeak) {
    Choose();
    // Level 64 is half of full scale, which stands at 58 + 64 / 2 = 90 degrees. The needle covers
    // the 100 rows from 51 to 150, its pivot included.
    constexpr Rect kUpright{100, 51, 101, 151};
    for (const auto& [mode, left, right] :
         {std::tuple{ChannelMode::Left, 64, 9}, {ChannelMode::Right, 9, 64}, {ChannelMode::Higher, 9, 64}}) {
        settings.SetChannel(mode);
        EXPECT_EQ(BoundsOf(Settle(left, right), kGreen), kUpright);
    }
    // The right channel has a needle of its own in this mode, told apart by a shifted hue.
    settings.SetChannel(ChannelMode::Mixed);
    EXPECT_EQ(BoundsOf(Settle(0, 64), ShiftColorHLS(kGreen, -45, 0, 0)), kUpright);

    settings.SetChannel(ChannelMode::Left);
    Settle(64);
    rig.sound.SetLevels(0, 0);
    // The held peak still points up after 800 ms of silence. Just the top left corner is compared,
    // since both needles turn about the same pivot and overlap there.
    EXPECT_EQ(BoundsOf(rig.Draw(20), kYellow).TopLeft(), kUpright.TopLeft());
}

TEST_F(AnalogPeak, ShadowsAThinNeedleOnlyOnAMirroredFace) {
    const Color shadow = MixColor(kGreen, kBlack, 85);
    Choose();
    EXPECT_EQ(CountPixels(Settle(64), shadow), 0);
    // With the pivot on row 20, the tip of the upright needle would lie at row -79, above the
    // picture. The mirrored face folds that part back down, so the tip shows on row 79 and the
    // bounds end at 80. The shadow runs one pixel to the right.
    face.palette[215] = 20;
    Choose({23});
    EXPECT_EQ(BoundsOf(Settle(64), kGreen), (Rect{100, 0, 101, 80}));
    EXPECT_EQ(BoundsOf(rig.Draw(), shadow), (Rect{101, 0, 102, 80}));

    // A thickness of 200 still draws a needle, three pixels wide.
    settings.SetNeedleThickness(NeedleThickness{200});
    Settle(64);
    EXPECT_EQ(EntriesIn(kGreen, rig, 98, 5), ".###.");
}

TEST_F(AnalogPeak, RecolorsTheRolesOfASharedFaceForEachMeter) {
    Choose({6});
    const auto other = TMeterFactory::CreateMeterByName(L"AnalogPeak", L"1");
    auto& theirs = dynamic_cast<TAnalogPeakMeterProperty&>(other->GetProperty());
    theirs.SetFace(settings.GetFace());
    theirs.SetColor(ColorSlot::Foreground, kRed);
    theirs.SetBoolValue(Option::ShowFrame, false);
    other->GetDisplayPosition(0).SetBoundsRect({0, 0, 300, 300});
    settings.SetColor(ColorSlot::Background, 0x100000);
    TSorvexInformation::SetBackgroundColor(0x000010);
    // The two meters draw the same face in turn, each with its own colors. The second drawing of
    // this meter shows that the other's red foreground does not stay behind in the face.
    rig.Draw();
    Bitmap elsewhere({300, 300});
    other->PaintMeterToCanvas(elsewhere, rig.sound.NextFrame());
    EXPECT_EQ(ColorAt(elsewhere, {253, 0}), kRed);

    rig.Draw();
    const std::pair<int, Color> playing[] = {{253, 0xC0C0C0}, {254, 0x100000}, {228, 0x000010}, {222, kWhite},
                                             {225, kRed},     {237, 0xC0C0C0}, {252, 0x100000}, {234, 0x070081}};
    for (const auto& [entry, color] : playing) EXPECT_EQ(rig.At({entry, 0}), color) << entry;
    rig.sound.Block().state = PlayState::Stopped;
    rig.Draw();
    // Parts that are off are painted in the background color, so a # here means that the entry has
    // vanished into the background.
    EXPECT_EQ(EntriesIn(0x100000, rig, 222, 15), "####...########");
    Choose({4});
    rig.Draw();
    EXPECT_EQ(EntriesIn(0x100000, rig, 222, 4), "..##");
    EXPECT_EQ(TSorvexInformation::GetSharedValue(L"APFSize((default))"), L"256x200");
}

TEST_F(AnalogPeak, KeepsItsFacesShapeAndComesBackFromAMissingFace) {
    SetFrameTheme({{}, 6});
    settings.SetBoolValue(Option::ShowFrame, true);
    // Takes the frame off again, 7 pixels on each side, so that the sizes below are those of the
    // face.
    const auto sizeFor = [&](Size size) {
        rig.Resize(size);
        return rig.Bounds().Extent().Inflated(-7);
    };
    // Unless resizing is forced, the size asked for is ignored.
    EXPECT_EQ(sizeFor({50, 50}), (Size{198, 78}));
    const ScopedValue forced(ForceResizing, true);
    // Even when forced, the face does not grow beyond its own size. It shrinks in proportion: 113
    // less the frame is 99 wide, and 99 * 78 / 198 is 39 high. The smallest height is 10, which
    // gives 25 for the width.
    EXPECT_EQ(sizeFor({999, 999}), (Size{198, 78}));
    EXPECT_EQ(sizeFor({0, 0}), (Size{25, 10}));
    EXPECT_EQ(sizeFor({113, 999}), (Size{99, 39}));
    EXPECT_GT(CountPixels(rig.Draw(), kBlack), 0);
    // The right edge stays at 113, which leaves 80, or 66 without the frame. The height follows as
    // 66 * 78 / 198 = 26, or 40 with the frame.
    rig.Meter().GetDisplayPosition(0).MoveEdge(Edge::Left, 33);
    EXPECT_EQ(rig.Bounds(), (Rect{33, 0, 113, 40}));

    settings.SetFace(folder.Path() + L"gone.APF");
    EXPECT_EQ(sizeFor({999, 999}), (Size{10, 10}));
    rig.Draw();
    settings.SetFace(L"RES:APK_DEFAULT");
    EXPECT_EQ(sizeFor({999, 999}), (Size{198, 78}));
}

TEST_F(AnalogVU, SwingsToPlusFourAndLightsItsLamps) {
    Choose({3});
    // The scale ends at +4 VU, which is now 0 dBFS, so level 64 is half of it and the needle
    // stands upright.
    settings.SetDBFSAt0VU(-4);  // full scale at level 128
    EXPECT_EQ(BoundsOf(Settle(64), kGreen), (Rect{100, 51, 101, 151}));
    // Now the scale ends at -16 dBFS, and level 64, at -6 dBFS, lies beyond it. The needle stops
    // at the right end, 122 degrees.
    settings.SetDBFSAt0VU(-20);
    EXPECT_NEAR(BoundsOf(Settle(64), kGreen).right, 153, 1);  // 100 cos 58
    EXPECT_EQ(EntriesIn(kYellow, rig, 217, 4), ".#..");

    settings.SetVUSensitivity(VUSensitivity{3});
    rig.Draw();
    EXPECT_EQ(EntriesIn(kYellow, rig, 217, 4), "..#.");
    rig.sound.Block().state = PlayState::Stopped;
    rig.Draw();
    EXPECT_EQ(EntriesIn(kYellow, rig, 217, 4), "....");
    // Playing is still stopped, so all three lamps are off. On a face with bit 0 an unlit lamp
    // takes its color from the entry ten below: 207 for 217 and 209 for 219.
    face.palette[207] = face.palette[209] = kRed;
    Choose({0});
    rig.Draw();
    EXPECT_EQ(EntriesIn(kRed, rig, 217, 3), "#.#");
}

TEST_F(AnalogVU, AFramelessFaceSwitchesTheFrameOffAlsoWhenLoaded) {
    face.SetMaskBits({22});
    const std::wstring name = folder.Add(L"R&B.AVF", face);
    settings.SetBoolValue(Option::ShowFrame, true);
    // In a menu caption a single ampersand marks the access key, so the one in the file name is
    // doubled.
    rig.Click({NameText::Face, L"R&&B"});
    EXPECT_EQ(MeterKey(L"AnalogVU").ReadString(L"Face"), name);
    EXPECT_FALSE(settings.GetBoolValue(Option::ShowFrame));
    EXPECT_FALSE(FindItem(rig.Meter().BuildContextMenu(), {NameText::ShowFrame}).enabled);

    // Even a stored 1 does not bring the frame back while the face rules it out, and a copy made
    // by Assign takes the ban along.
    MeterKey(L"AnalogVU").WriteInteger(L"ShowFrame", 1);
    settings.Reload();
    EXPECT_FALSE(settings.GetBoolValue(Option::ShowFrame));
    TAnalogVUMeterProperty copy;
    copy.Assign(settings);
    EXPECT_EQ(copy.GetDisabledItems().Mask(), 8);

    // When the stored face cannot be found on loading, the default face takes its place. It allows
    // a frame, so the stored 1 counts again.
    MeterKey(L"AnalogVU").WriteString(L"Face", folder.Path() + L"gone.AVF");
    settings.Reload();
    EXPECT_EQ(settings.GetFace(), L"RES:AVU_DEFAULT");
    EXPECT_TRUE(settings.GetBoolValue(Option::ShowFrame));
}

}  // namespace
}  // namespace sorvex::test
