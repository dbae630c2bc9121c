// Frames come 40 ms apart.

#include <limits>

#include "CustomFixture.h"
#include "meters/other/custom/BarElements.h"
#include "meters/other/custom/DigitElements.h"
#include "support/PlayingTrack.h"

namespace sorvex::test {
namespace {

// The number that picks the left channel. It stands in the red byte of the parameter entry for
// bars and in the blue byte of the first entry for digits.
constexpr int kLeftSource = 1;

// Reads lamps back from the drawn picture, where the pixel at x shows palette entry x. A function
// with a parameter entry fills entries 0 and 1, so its lamps start at 2.
class CustomElements : public CustomFixture {
protected:
    // The digit that the seven strokes show: "-", " " or a numeral.
    static char DigitOf(const std::string& strokes) {
        // The order must match the text below: ten numerals, the dash, the blank. A pattern that
        // is not listed gives the index 12 and so "?", which makes a comparison fail visibly.
        constexpr const char* kShapes[] = {"###.###", "##.....", "#.###.#", "#####..", "##.#.#.", ".#####.",
                                           ".######", "###....", "#######", "######.", "...#...", "......."};
        return "0123456789- ?"[std::ranges::find(kShapes, strokes) - std::begin(kShapes)];
    }
    // Shows the places of a number one after the other, with a new face for each, and joins them.
    // The 15 frames, 600 ms, give a level time to settle before it is read.
    std::string Digits(int code, int source, int count) {
        std::string text;
        for (int digit = 0; digit < count; ++digit) {
            Choose({{code, 0, source}, {digit, 0, kPlain}});
            text += DigitOf(Draw(7, 15));
        }
        return text;
    }
    // How bright each lamp is after one more frame.
    std::vector<int> Brightness(int count) {
        // Reading moves the time on by one frame, so two calls in a row give two moments and not
        // the same one twice.
        rig.Draw();
        std::vector<int> reds;
        for (int i = 0; i < count; ++i) reds.push_back(RedOf(rig.At({2 + i, 0})));
        return reds;
    }
    // The same of the first lamp, frame after frame.
    std::vector<int> Course(int frames) {
        std::vector<int> reds;
        while (frames-- > 0) reds.push_back(Brightness(1)[0]);
        return reds;
    }
};

TEST_F(CustomElements, PeakBarHolds) {
    // The held dot outlasts the two frames at level 1 and is gone in the third frame after the
    // peak.
    settings.SetPEAKPeakHoldTime(128 + 2);  // 66 ms
    Choose({{1, 0, 0}, {kLeftSource, 0, kPlain}});
    EXPECT_EQ(DrawLevel(65, 14), "########......");
    EXPECT_EQ(DrawLevel(1, 14, 2), "#......#......");
    EXPECT_EQ(DrawLevel(0, 14), "..............");

    // With simple lighting the bar is a single lamp at the level, beside the held one.
    settings.SetPEAKDisplayType(SegmentLighting::Simple);
    EXPECT_EQ(DrawLevel(65, 14), ".......#......");
    EXPECT_EQ(DrawLevel(2, 14), ".#.....#......");
}

TEST_F(CustomElements, VUBarFadesBehindItsDot) {
    // Four lamps over 128 are 32 apart, so 70 reaches into the third. The 15 frames let the slow
    // VU level arrive.
    settings.SetDBFSAt0VU(-4);  // full scale at 128
    settings.SetDVUFadeoutTime(0);
    Choose({{4, 4, 0}, {kLeftSource, 0, kPlain}});
    EXPECT_EQ(DrawLevel(70, 4, 15), "###.");
    EXPECT_EQ(DrawLevel(0, 4, 15), "....");

    // The full bar is brought back first, so that three lamps are lit when the display changes to
    // a dot. The two behind it then have something to fade from: 255, then 170 one frame later, a
    // loss of a third.
    DrawLevel(70, 4, 15);
    settings.SetDVUDisplayType(SegmentLighting::Simple);
    settings.SetDVUFadeoutTime(4);
    EXPECT_EQ(Brightness(4), (std::vector{255, 255, 255, 0}));
    EXPECT_EQ(Brightness(4), (std::vector{170, 170, 255, 0}));
}

TEST_F(CustomElements, SpectrumBarHoldsInEachWay) {
    // With both speeds at 0 nothing glides down: the bar drops in the next frame, and what is left
    // of the third lamp comes from the hold alone.
    settings.SetSPBAttenuationSpeedAnalyze(0);
    settings.SetSPBAttenuationSpeedHold(0);
    Choose({{5, 4, 0}, {0, 11, kPlain}});
    auto& spectrum = rig.sound.Block().frequency;
    // Brightness of the third lamp in the five frames after the drop. Falling matches Fixed here
    // because its fall speed is 0 as well, so it vanishes as soon as the hold ends.
    const std::pair<SpectrumHoldType, std::vector<int>> cases[] = {
        {SpectrumHoldType::None, {0, 0, 0, 0, 0}},
        {SpectrumHoldType::Fixed, {255, 255, 255, 255, 0}},
        {SpectrumHoldType::Fading, {255, 170, 85, 0, 0}},
        {SpectrumHoldType::Blinking, {255, 255, 0, 0, 0}},
        {SpectrumHoldType::Falling, {255, 255, 255, 255, 0}},
    };
    settings.SetSPBPeakHoldTime(4);  // 132 ms
    for (const auto& [type, expected] : cases) {
        settings.SetSPBPeakHoldType(type);
        spectrum[kLeft][740] = spectrum[kRight][740] = 128;
        // 128 / (256 / 4) = 2, and lamps 0 to 2 are lit. A level of 0 still lights lamp 0, hence
        // the "#..." after the loop.
        EXPECT_EQ(Draw(4), "###.");
        spectrum[kLeft][740] = spectrum[kRight][740] = 0;
        for (const int red : expected) EXPECT_EQ(Brightness(4)[2], red) << static_cast<int>(type);
    }
    EXPECT_EQ(Draw(4), "#...");
    // 128 / (256 / 30) comes out a little below 15.
    settings.SetSPBPeakHoldType(SpectrumHoldType::None);
    // The quotient is cut to 14, which lights lamps 0 to 14. An exact 15 would light sixteen.
    Choose({{5, 30, 0}, {0, 11, kPlain}});
    spectrum[kLeft][740] = spectrum[kRight][740] = 128;
    EXPECT_EQ(std::ranges::count(Draw(30), '#'), 15);

    // With this format the band stays dark, although all left bins are filled. The meter is
    // rebuilt between the change of format and the drawing.
    TMediaInformation::SetAudioFormat(2, 16000);
    rig.Meter().RebuildMeter();
    spectrum[kLeft].fill(255);
    EXPECT_EQ(Draw(4), "....");
}

TEST_F(CustomElements, PlayPositionFollowsTheTrack) {
    Choose({{7, 5, 0}, {4, 0, kPlain}});
    // No track is there yet, so not even the first lamp is lit.
    EXPECT_EQ(Draw(5), ".....");
    PlayingTrack track(100);
    // 30 of 100 seconds falls into the second of five lamps, which stand 20 seconds apart.
    track.transport.position = 30;
    // While playing, and while stopped.
    const std::pair<const char*, const char*> styles[] = {{"##...", "#...."}, {".####", ".####"}, {".#...", "....."},
                                                          {".####", "....."}, {"####.", "#.###"}, {"####.", "#...."}};
    for (int style = 0; style < 6; ++style) {
        Choose({{7, 5, 0}, {style, 0, kPlain}});
        SetPlaying(true);
        EXPECT_EQ(Draw(5), styles[style].first) << style;
        SetPlaying(false);
        EXPECT_EQ(Draw(5), styles[style].second) << style;
    }
    SetPlaying(true);
    // With the samples gone and a 1 in the green byte of the parameter entry, the first lamp goes
    // on and off, dark from the third to the fifth frame.
    track.transport.track.samples.clear();
    Choose({{7, 5, 0}, {4, 1, kPlain}});
    EXPECT_EQ(Course(6), (std::vector{255, 255, 0, 0, 0, 255}));
}

// A stream has no duration, and a position may be anything at all.
TEST_F(CustomElements, PlayPositionStaysAtTheStartWithoutAUsableDuration) {
    // The face needs no function, but the picture below needs a face to load.
    Choose();
    TAnimationBmp picture(settings.GetFace());
    // Builds the element directly, without a table or a meter, so that positions and durations can
    // be passed that a track would not give. The picture is shared by all calls, so an update has
    // to write its unlit lamps too.
    const auto cursor = [&](custom::PlayStyle style, double position, double duration) {
        const custom::TCSTFuncPlay function{{0, 5, kPlain}, style, 0};
        MakeElement(function, {picture, settings})
            ->Update(
                {rig.sound.NextFrame(), settings, {.hasPlayer = true, .position = position, .duration = duration}});
        std::string lamps;
        for (int i = 0; i < 5; ++i) lamps += picture.GetPaletteColor(i) == kRed ? '#' : '.';
        return lamps;
    };
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Zero and negative durations, then an infinite position and NaN in either place. A cast of
    // such a quotient to an index would be undefined, so the cursor has to fall back to the first
    // lamp.
    const std::array<double, 2> bad[] = {{30, 0}, {30, -100}, {kInfinity, 100}, {kNaN, 100}, {30, kNaN}};
    for (const auto& [position, duration] : bad) {
        EXPECT_EQ(cursor(custom::PlayStyle::Played, position, duration), "#....") << position << ' ' << duration;
        EXPECT_EQ(cursor(custom::PlayStyle::Remaining, position, duration), "#....") << position << ' ' << duration;
    }
    // 30 / 100 * 5 = 1.5 gives lamp 1. The 70 seconds left give 3.5 and so lamp 3. A position past
    // the end stops at the last lamp.
    EXPECT_EQ(cursor(custom::PlayStyle::Played, 30, 100), "##...");
    EXPECT_EQ(cursor(custom::PlayStyle::Remaining, 30, 100), "####.");
    EXPECT_EQ(cursor(custom::PlayStyle::Played, 500, 100), "#####");
}

TEST_F(CustomElements, DigitsShowLevels) {
    rig.sound.SetLevels(5, 0);
    // Places 0 and 1 are both the tens, without and with a leading zero, followed by units and
    // tenths. 28.16 therefore reads 2, 2, 8, 1.
    EXPECT_EQ(Digits(8, kLeftSource, 4), "2281");  // -28.16 dB
    // Relative to 0 VU at -9: -28.16 + 9 = -19.16.
    EXPECT_EQ(Digits(9, kLeftSource, 4), "1191");
    for (const Extended unusable :
         {std::numeric_limits<Extended>::quiet_NaN(), -std::numeric_limits<Extended>::infinity()}) {
        settings.SetDBFSAt0VU(unusable);  // reads as -9
        EXPECT_EQ(Digits(9, kLeftSource, 4), "1191");
    }
    // Place 4 is not a numeral, so its strokes are compared directly. They differ at -19.16, just
    // below zero (45 gives -9.08 + 9 = -0.08) and above it.
    Choose({{9, 0, kLeftSource}, {4, 0, kPlain}});
    EXPECT_EQ(Draw(7), "#.##...");
    EXPECT_EQ(DrawLevel(45, 7, 15), "..#.#..");
    EXPECT_EQ(DrawLevel(64, 7, 15), "###..#.");
    Choose({{9, 0, kLeftSource}, {4, 1, kPlain}});
    EXPECT_EQ(Draw(7, 15), "..#..#.");
    // 64 gives -6.02 + 9 = 2.98. The tenths are cut and not rounded, and the tens are blank in the
    // first place but 0 in the second.
    EXPECT_EQ(Digits(9, kLeftSource, 4), " 029");
    rig.sound.SetLevels(4, 0);
    EXPECT_EQ(Digits(8, kLeftSource, 4), "----");  // -30.1 dB
    settings.SetDBFSAt0VU(-153);
    // The hundreds have no place of their own and are dropped.
    EXPECT_EQ(Digits(9, kLeftSource, 4), "2228");  // 122.89

    Choose({{8, 0, kLeftSource}, {2, 1, kPlain}});
    EXPECT_EQ(DrawLevel(64, 7), ".#.####");
    SetPlaying(false);
    EXPECT_EQ(Draw(7), ".......");
}

TEST_F(CustomElements, DigitsShowThePlayingTime) {
    PlayingTrack track(5000);
    track.transport.position = 94.9;
    // 94.9 seconds are 1:34. The tens of the minutes and of the seconds take two places each, the
    // first of the minutes blank for a leading zero.
    EXPECT_EQ(Digits(10, 0, 6), " 01334");
    settings.SetPlay7SegMode(Play7SegMode::Remaining);
    // 5000 - 94.9 = 4905.1, which is 81:45. Cutting the position to 94 before subtracting would
    // give 81:46.
    EXPECT_EQ(Digits(10, 0, 6), "881445");
    // Source 1 keeps to the elapsed time whatever the mode says.
    EXPECT_EQ(Digits(10, 1, 6), " 01334");
}

TEST_F(CustomElements, DigitsShowTheElapsedTime) {
    Choose();
    TAnimationBmp picture(settings.GetFace());
    // Passes the total directly, since it would take far too long to play. The 16 places are five
    // digits of hours, then minutes and seconds, with pairs for digits that may be blank.
    const auto digits = [&](double seconds) {
        std::string text;
        for (int digit = 0; digit < 16; ++digit) {
            const custom::TCSTFunc7Seg function{{0, 7, kPlain}, custom::FunctionCode::ElapsedDigit, 2, digit};
            MakeElement(function, {picture, settings})
                ->Update({rig.sound.NextFrame(), settings, {.playedInTotal = seconds}});
            std::string strokes;
            for (int i = 0; i < 7; ++i) strokes += picture.GetPaletteColor(i) == kRed ? '#' : '.';
            text += DigitOf(strokes);
        }
        return text;
    };
    // A hair below 76 hours must read 76:00:00 and not 75:59:59.
    EXPECT_EQ(digits(76 * 3600 - 1e-7), " 0 0 07766 00 00");
    EXPECT_EQ(digits(10203 * 3600 + 45 * 60 + 16), "1100220033445116");
    // Negative, huge and NaN totals read as zero.
    for (const double bad : {-5.0, 1e300, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(digits(bad), " 0 0 0 0 0 00 00");
}

TEST_F(CustomElements, GradientsAreWrittenInEveryFrame) {
    face.palette[kCustomForegroundEntry] = kRed;
    // The scaled ones take their brightness from their entries' red bytes.
    Choose({{12, 2, 0},
            {},
            {},
            {12, 1, 6},
            {},
            {12, 1, 8},
            {},
            {12, 1, 2},
            {},
            {13, 1, 0},
            {100, 0, 0},
            {13, 1, 12},
            {100, 0, 0}});
    TSorvexInformation::SetBackgroundColor(kRed);
    rig.Draw();
    // The test holds the face too while the second frame is drawn, and that frame is the one
    // compared.
    const auto shared = TFaceControl::AcquireFace(settings.GetFace());
    rig.Draw();
    // A gradient has no parameter entry, so its lamps follow directly. A red byte of 100 is full
    // brightness. After the stop below, entries 4 and 10 go dark while the steady ones stay.
    EXPECT_EQ(EntriesIn(kRed, rig, 0, 13), ".#..#.#.#.#.#");
    SetPlaying(false);
    rig.Draw();
    EXPECT_EQ(EntriesIn(kRed, rig, 0, 13), ".#....#.#...#");
}

TEST_F(CustomElements, AnimationsRunTheirCourse) {
    // Expected is the first lamp's red, frame by frame. Option 6 sets a threshold of 65 on the
    // left channel, so the rows with 65 and 64 test both sides of it: kind 6 lights from 65 on,
    // kind 9 below it.
    const struct {
        int kind;
        int speed;
        int option;
        int level;
        std::vector<int> expected;
    } cases[] = {
        {3, 0, kLeftSource, 64, {128}},
        {4, 0, kLeftSource, 0, {0}},
        {6, 50, 6, 65, {255, 255, 255}},
        {6, 50, 6, 64, {0, 0}},
        {6, 2, 6, 65, {255, 255, 0, 0, 255}},
        {9, 2, 6, 64, {255, 255, 255}},
        {9, 50, 6, 65, {0, 0, 0}},
        {12, 50, 2, 64, {255}},
        {12, 50, 3, 64, {0}},
        {15, 50, 3, 64, {255}},
        {17, 2, 0, 0, {255, 255, 255, 0, 0, 0, 255}},
        {18, 3, 0, 0, {255, 255, 85, 0, 255}},
        {19, 3, 0, 0, {0, 170, 255, 255, 85, 0, 0, 170}},
    };
    for (const auto& c : cases) {
        // Settles the level before the animation is chosen, so that the course starts from a
        // steady value.
        DrawLevel(c.level, 0, 15);
        Choose({{14, 1, c.option}, {c.kind, c.speed, kPlain}});
        EXPECT_EQ(Course(static_cast<int>(c.expected.size())), c.expected) << &c - cases;
    }
    SetPlaying(false);
    EXPECT_EQ(Course(3), (std::vector{0, 0, 0}));
}

TEST_F(CustomElements, ColorsRotate) {
    const char* const courses[] = {"123 231 312 123 231 ", "123 312 231 123 312 ", "123 312 231 312 123 "};
    for (int kind = 0; kind < 3; ++kind) {
        // Colour mode 0 leaves the lamps in their own colours, and the red bytes are characters,
        // so a frame can be read as text. The third kind turns two steps one way and then two
        // back.
        Choose({{14, 3, 0}, {kind, 0, 0}, {'1', 0, 0}, {'2', 0, 0}, {'3', 0, 0}});
        std::string course;
        for (int frame = 0; frame < 5; ++frame) {
            for (const int red : Brightness(3)) course += static_cast<char>(red);
            course += ' ';
        }
        EXPECT_EQ(course, courses[kind]);
    }
}

TEST_F(CustomElements, SweepFadesInAndOutAndThenRunsToAndFro) {
    DrawLevel(128, 0, 15);
    Choose({{14, 3, kLeftSource}, {20, 0, kPlain}});
    // Twelve frames are 480 ms: the lamps are all lit after the first twelve and all dark after
    // the next. From then on one lamp moves a place per frame and turns at both ends.
    EXPECT_EQ(Draw(3, 12), "###");
    EXPECT_EQ(Draw(3, 12), "...");
    for (const char* expected : {"#..", ".#.", "..#", ".#.", "#..", ".#."}) EXPECT_EQ(Draw(3), expected);

    // With one lamp there is nowhere to run. 100 frames without sound must still leave it lit.
    Choose({{14, 1, 0}, {20, 0, kPlain}});
    SetPlaying(false);
    EXPECT_EQ(Draw(1, 100), "#");
}

TEST_F(CustomElements, LampsAndGaugesShowTheSettings) {
    std::string conditions;
    std::string gauges;
    for (int subject = 0; subject < 24; ++subject) {
        // Here the colour mode is in the green byte of the parameter entry, not in the blue one.
        Choose({{16, 1, 0}, {subject, kPlain, 0}});
        conditions += Draw(1);
        if (subject >= 12) continue;
        Choose({{17, 9, 0}, {subject, kPlain, 0}});
        // Nine lamps keep a count to one digit, so the character at place n belongs to subject n.
        gauges += std::to_string(std::ranges::count(Draw(9), '#'));
    }
    EXPECT_EQ(conditions, "#.#.#.#.#..#.#....#.#.#.");
    EXPECT_EQ(gauges, "554565466454");

    SetPlaying(false);
    // The lamps are entries 1, 3 and 6. Subjects 30 and 12 are beyond those tried above for a lamp
    // and for a gauge, and both still light.
    Choose({{15, 6, kPlain}, {}, {15, 30, kPlain}, {}, {17, 1, 0}, {12, kPlain, 0}});
    rig.Draw();
    EXPECT_EQ(EntriesIn(kRed, rig, 0, 7), "...#..#");
}

}  // namespace
}  // namespace sorvex::test
