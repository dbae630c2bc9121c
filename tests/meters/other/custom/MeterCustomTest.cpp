/*
 * Runs the Custom meter with made-up faces and checks the pixels, menu items, sizes and stored
 * values that follow. Most tests prepare `face` and the settings, call `Choose` to write the face
 * to a file and select it, then draw and look. A change to `face` has no effect before the next
 * `Choose`, which takes a copy of it. The colour test goes around the drawing and asks
 * `ComputeFunctionColors` directly, and the random test loads its settings from the registry so
 * that odd stored values take the normal way in.
 */
#include <random>

#include "CustomFixture.h"
#include "platform/Files.h"
#include "platform/Module.h"
#include "support/PlayingTrack.h"

namespace sorvex::test {
namespace {

using CustomMeter = CustomFixture;

constexpr Color kGreen = 0x00FF39;

TEST_F(CustomMeter, ColorModesMixTheirSources) {
    constexpr Color kOwn = 0x000032;  // half bright, where it is read as a percentage
    constexpr Color kBack = 0x000010;
    constexpr Color kPreset = 0x100000;
    constexpr std::array<Color, 6> kCustom{kRed, 0x00FF00, 0xFF0000, kYellow, 0xFF00FF, 0xFFFF00};
    // The six colours are all different, so a mode that takes the wrong slot is noticed.
    for (int i = 0; i < 6; ++i) settings.SetColor(CustomColorSlot(i), kCustom[i]);
    settings.SetColor(ColorSlot::Foreground, kWhite);
    settings.SetColor(ColorSlot::Background, kBack);
    TSorvexInformation::SetBackgroundColor(kPreset);
    SetFrameTheme({{24, 186, 160}});
    Palette palette;
    palette.fill(kOwn);

    const auto dim = [](Color color, Color on) { return MakeLightsOutColor(color, on, 10); };
    const auto half = [](Color from, Color to) { return MixColor(from, to, 127); };
    const auto expect = [&](int mode, Color lit, Color unlit) {
        // Takes the middle of three lamps, where a gradient is half way between its ends. That is
        // why the expectations below use `half`.
        const LampColors colors = custom::ComputeFunctionColors({0, 3, mode}, palette, settings)[1];
        EXPECT_EQ(std::pair(colors.lit, colors.unlit), std::pair(lit, unlit)) << mode;
    };
    const Color ramp12 = half(kCustom[0], kCustom[1]);
    const Color ramp45 = half(kCustom[3], kCustom[4]);
    expect(1, kOwn, dim(kOwn, kPreset));
    expect(2, kOwn, kBack);
    expect(9, kCustom[5], dim(kCustom[5], kBack));
    expect(10, kCustom[0], dim(kCustom[0], kPreset));
    expect(27, kCustom[5], kPreset);
    expect(28, ramp12, dim(ramp12, kBack));
    expect(34, kCustom[1], kBack);
    expect(39, ramp45, kPreset);
    expect(41, half(kBack, kCustom[1]), dim(kCustom[1], kBack));
    expect(46, half(kBack, kRed), half(kBack, dim(kRed, kBack)));
    expect(52, half(kPreset, kRed), dim(kRed, kPreset));
    expect(63, half(kPreset, kCustom[5]), half(kPreset, dim(kCustom[5], kPreset)));
    expect(64, half(kBack, kRed), kBack);
    expect(75, half(kPreset, kCustom[5]), kPreset);
    expect(88, ShiftColorHLS(kRed, 50, 0, 0), kBack);
    expect(100, half(kWhite, kBack), kBack);
    expect(101, half(ThemeColor1(), ThemeColor2()), kBack);
    expect(102, half(kWhite, kPreset), kPreset);
    expect(104, half(dim(ramp12, kPreset), ramp12), half(kPreset, dim(ramp12, kPreset)));
    expect(109, half(kBack, kCustom[1]), kBack);
    expect(114, half(kPreset, ramp45), kPreset);

    // As a percentage 241 is limited to full, so mode 64 gives pure red. As shifts, 241 and 120
    // are out of range and become 0, while 200 is read as a signed byte: 200 - 256 = -56.
    palette.fill(MakeColor(241, 200, 120));
    expect(64, kRed, kBack);
    expect(99, ShiftColorHLS(kCustom[5], 0, -56, 0), kPreset);

    palette.fill(kOwn);
    settings.SetColor(ColorSlot::Custom5, kRainbowColor);
    // The rainbow takes its hue from the lamp's place, the second of three. A ramp between two
    // other colours, mode 30, is unaffected.
    const Color hue = GetRainbowColor(3, 1);
    expect(20, hue, kBack);
    expect(30, ramp12, kBack);
    // Mode 114 mixed with the preset background above. With the rainbow it uses the normal
    // background, and its unlit colour is a dimmed hue.
    expect(114, half(kBack, hue), half(kBack, dim(hue, kBack)));
    settings.SetBoolValue(Option::ChangeBG2PBG, true);
    // The option swaps the background: the same mode gave `kBack` at the start.
    expect(2, kOwn, kPreset);
}

TEST_F(CustomMeter, TakesDefaultsAndUnlitColorsFromItsFace) {
    constexpr Color kBack = 0x000010;
    constexpr Color kPreset = 0x100000;
    TSorvexInformation::SetBackgroundColor(kPreset);
    face.palette[245] = kWhite;
    face.palette[246] = kBack;
    std::fill_n(face.palette.begin() + 247, 5, kGreen);
    // Bits 0, 6 and 12 match the first three of the five green entries. After a stop, entry 247
    // takes the face's background, 248 the preset one, and 249 stays lit. Entries 250 and 251 have
    // no such bit and are dimmed.
    face.SetMaskBits({0, 5 + 1, 10 + 2, 15, 16});
    Choose();
    // The setting goes before the face's own colour, so entry 251 turns yellow while the other
    // four stay green.
    settings.SetColor(ColorSlot::Custom5, kYellow);
    const auto fixedEntries = [&] {
        rig.Draw();
        std::vector<Color> colors;
        for (int entry = 245; entry <= 254; ++entry) colors.push_back(rig.At({entry, 0}));
        return colors;
    };
    EXPECT_EQ(fixedEntries(),
              (std::vector{kWhite, kBack, kGreen, kGreen, kGreen, kGreen, kYellow, kPreset, kPreset, kPreset}));
    SetPlaying(false);
    EXPECT_EQ(fixedEntries(),
              (std::vector{kWhite, kBack, kBack, kPreset, kGreen, MakeLightsOutColor(kGreen, kPreset, 10),
                           MakeLightsOutColor(kYellow, kPreset, 10), kPreset, kPreset, kPreset}));
}

TEST_F(CustomMeter, OffersOnlyWhatItsFaceUsesAndAllows) {
    // Without a function in the face, eight groups are disabled. The VU bar chosen next frees two
    // of them, 0xFF0 - 0xF30 = 0xC0.
    EXPECT_EQ(settings.GetDisabledItems().Mask(), 0xFF0);
    Choose({{4, 1, 0}});
    const std::wstring permissive = settings.GetFace();
    EXPECT_EQ(settings.GetDisabledItems().Mask(), 0xF30);
    rig.Click({CaptionText::VUMeterGroup, NameText::DisplayType, ValueText::LightingSimple});
    EXPECT_EQ(MeterKey(L"Custom").ReadInteger(L"DVU DisplayType"), 0);
    const Menu menu = rig.Meter().BuildContextMenu();
    EXPECT_FALSE(FindItem(menu, {CaptionText::Peak}).enabled);
    EXPECT_FALSE(FindItem(menu, {CaptionText::VUMeterGroup, NameText::NeedleThickness}).enabled);

    face.SetMaskBits({21, 23});
    Choose();
    // This face forbids two more items, bits 2 and 3. The options can then be set but still read
    // as false.
    EXPECT_EQ(settings.GetDisabledItems().Mask(), 0xFFC);
    for (const Option option : {Option::ShowFrame, Option::ChangeBG2PBG}) {
        settings.SetBoolValue(option, true);
        EXPECT_FALSE(settings.GetBoolValue(option));
    }

    // The old face has no say in what is loaded with the new one.
    MeterKey(L"Custom").WriteString(L"Face", permissive);
    MeterKey(L"Custom").WriteInteger(L"ShowFrame", 1);
    MeterKey(L"Custom").WriteInteger(L"ChangeBG2PBG", 1);
    // Judged by the face still in use, both options would be refused. They have to be judged by
    // the one named in the same key.
    settings.Reload();
    EXPECT_TRUE(settings.GetBoolValue(Option::ShowFrame));
    EXPECT_TRUE(settings.GetBoolValue(Option::ChangeBG2PBG));
}

TEST_F(CustomMeter, KeepsTheShapeOfItsFace) {
    // No face is chosen yet, so there is no size to keep to.
    EXPECT_EQ(rig.Meter().GetMaxSizeWithFrame(), Size{});
    face.size = {120, 80};
    Choose();
    EXPECT_EQ(rig.Meter().GetMinSizeWithFrame(), (Size{120, 80}));
    EXPECT_EQ(rig.Meter().GetMaxSizeWithFrame(), (Size{120, 80}));
    // Without forced resizing the request is passed through and not fitted. The equal minimum and
    // maximum are what fix the size.
    EXPECT_EQ(rig.Meter().AdjustSize({300, 300}), (Size{300, 300}));

    const ScopedValue forced(ForceResizing, true);
    EXPECT_EQ(rig.Meter().GetMinSizeWithFrame(), (Size{1, 1}));
    // The face is 3 to 2, so 300 by 300 is limited by its width to 300 by 200. For 1000 by 7 the
    // height decides: 7 * 1.5 = 10.5, rounded to 11. Nothing gets smaller than 1 by 1.
    const std::pair<Size, Size> fits[] = {
        {{300, 300}, {300, 200}}, {{1000, 7}, {11, 7}}, {{120, 80}, {120, 80}}, {{0, 0}, {1, 1}}};
    for (const auto& [requested, fitted] : fits) EXPECT_EQ(rig.Meter().AdjustSize(requested), fitted);
}

TEST_F(CustomMeter, ReportsAMissingFaceAndComesBackFromIt) {
    Choose();
    const std::wstring name = settings.GetFace();
    EXPECT_EQ(TSorvexInformation::GetSharedValue(L"CTFSize((default))"), L"256x10");
    settings.SetFace(folder.Path() + L"gone.CTF");
    // An empty picture, and not the last good one, shows that the face is missing. Choosing the
    // old name again is enough to recover.
    EXPECT_EQ(rig.Draw().Extent(), Size{});
    EXPECT_EQ(TSorvexInformation::GetSharedValue(L"err"), L"File not found.");
    settings.SetFace(name);
    EXPECT_EQ(rig.Draw().Extent(), (Size{256, 10}));
}

// The needle turns about (100, 90) from left to right, and its window is (80, 40) to (120, 60).
TEST_F(CustomMeter, NeedlesShowThroughTheirWindows) {
    face.size = {200, 100};
    // Points are packed in 12 bits each: 50 80 02 in hex is x = 80 and y = 0x028 = 40. The last
    // three entries are the start angle 0, the sweep 180 and the length 80.
    const auto choose = [&](int code, int window, int width = 1) {
        Choose({{code, 1, window},
                {width, 0, 0},
                {80, 0x80, 2},
                {120, 0xC0, 3},
                {100, 0xA0, 5},
                {},
                {180, 0, 0},
                {80, 0, 0}});
    };
    // The shift is zero, but the colour goes through the same conversion as the needle's, so any
    // rounding there is matched.
    const Color needle = ShiftColorHLS(kGreen, 0, 0, 0);
    rig.sound.SetLevels(64, 0);
    for (const int window : {0, 2}) {
        choose(18, window);
        // 64 of 128 is half the sweep, so the needle points straight up from y = 90, and the
        // window cuts it to 40 to 60. The odd window numbers show the other part, the remaining 60
        // pixels.
        EXPECT_EQ(BoundsOf(rig.Draw(), needle), (Rect{100, 40, 101, 60})) << window;
        choose(18, window + 1);
        EXPECT_EQ(CountPixels(rig.Draw(), needle), 80 - 20) << window;
    }
    rig.sound.SetLevels(0, 0);
    // The level is gone, but the held peak still stands upright in its own colour.
    EXPECT_EQ(BoundsOf(rig.Draw(), kYellow).TopLeft(), (Point{100, 11}));
    // It takes its time to fall, unless it has no fall speed.
    for (const int speed : {100, 0}) {
        settings.SetAPKAttenuationSpeedAnalyze(static_cast<std::uint8_t>(speed));
        choose(18, 1);
        rig.sound.SetLevels(128, 0);
        rig.Draw();
        rig.sound.SetLevels(0, 0);
        // Both arguments are comparisons: the top is above 85 exactly when there is a fall speed.
        // The needle then still passes over the upper half, while without one it lies flat on the
        // left at once.
        EXPECT_EQ(BoundsOf(rig.Draw(), needle).top<85, speed> 0) << speed;
    }

    settings.SetDBFSAt0VU(-4);
    settings.SetAVUNeedleThickness(NeedleThickness::Thick);
    rig.sound.SetLevels(64, 0);
    // A width of 0 leaves the thickness to the setting, and Thick gives three pixels, 99 to 101.
    choose(19, 0, 0);
    EXPECT_EQ(BoundsOf(rig.Draw(15), needle), (Rect{99, 40, 102, 60}));

    // At its own size the face lies inside the frame, and scaled it is drawn elsewhere first.
    SetFrameTheme({{}, 30});
    settings.SetBoolValue(Option::ShowFrame, true);
    const ScopedValue forced(ForceResizing, true);
    // The frame moves the face by 31 both ways, its 30 and one more: 99 becomes 130 and 40 becomes
    // 71.
    EXPECT_EQ(BoundsOf(rig.Draw(), needle), (Rect{130, 71, 133, 91}));
    // 262 is the face's 200 and twice 31. Two less scale the face to 198 / 200 = 0.99, and the
    // needle's lower edge lands at 31 + 59.4, about 90. Scaling blurs the edges, hence the
    // tolerance of one.
    rig.Resize({262 - 2, 1000});
    const Rect scaled = BoundsOf(rig.Draw(), needle);
    EXPECT_NEAR(scaled.top, 71, 1);
    EXPECT_NEAR(scaled.bottom, 90, 1);
}

// The checked build traps on a bad index or an overflow.
TEST_F(CustomMeter, AnyTableIsHarmlessUnderAnySettings) {
    const PlayingTrack track;
    std::mt19937 random(1);
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 150; ++round) {
        // Small bytes keep the table going, and large ones try the limits.
        const auto byte = [&] { return below(round % 3 == 0 && below(3) == 0 ? 256 : 21); };
        for (Color& entry : face.palette)
            entry = MakeColor(round % 3 == 0 ? byte() : 1 + below(19), byte(), below(256));
        Choose();
        const std::wstring name = settings.GetFace();
        TRegistryEx key = MeterKey(L"Custom");
        // Half of the stored numbers are below 5, so valid choices are common. The others may be
        // anything up to 255.
        for (const StoredValue* value : settings.StoredValues())
            key.WriteInteger(value->Name(), below(below(2) ? 5 : 256));
        key.WriteFloat(L"dBFS at 0VU", std::array{-9.0, 1e300, -1e300, 500.0}[round % 4]);
        // Written after the loop, so the name stands whatever number was stored under it.
        // Otherwise the reload could lose the face that is to be tried.
        key.WriteString(L"Face", name);
        settings.Reload();
        rig.Meter().RebuildMeter();
        for (int frame = 0; frame < 30; ++frame) {
            SetPlaying(below(20) != 0);
            rig.sound.Block().frequency[kLeft].fill(static_cast<std::uint8_t>(below(256)));
            // A count of 0 reads no lamps: the call is there for the level and the frame.
            DrawLevel(below(129), 0);
        }
        EXPECT_EQ(settings.GetFace(), name);
        // Each round makes a new file, so it is removed at once instead of letting 150 pile up.
        DeleteFileW(name.c_str());
    }
}

TEST_F(CustomMeter, ConsoleFaceSettlesWithoutMakingGdiObjects) {
    settings.SetFace(folder.Write(L"Console.CTF", ReadFileBytes(ModuleFolder() + L"..\\tools\\Console.CTF")));
    EXPECT_EQ(settings.GetDisabledItems().Mask(), 0x8A0);
    rig.sound.SetTone(440, 0.5, 0.25);
    // The first 30 frames let the meter create what it keeps. After that, 30 more must leave the
    // number of GDI objects unchanged, since one leaked per frame would exhaust the process's
    // quota.
    rig.Draw(30);
    const int objects = CountGdiObjects();
    rig.Draw(30);
    EXPECT_EQ(CountGdiObjects(), objects);
}

}  // namespace
}  // namespace sorvex::test
