/*
 * Checks the piano roll meter by the pixels it draws, the note levels behind them, the threshold
 * it publishes and the settings it stores. A test changes settings, puts a tone or bytes into the
 * fixture's sound block, draws frames through rig, and then reads pixels, a shared value or stored
 * keys. Pixels and the published threshold belong to the last frame drawn, so new input shows only
 * after another Draw. The note levels come straight from NoteMap, without a frame.
 */
#include "meters/level/MeterPianoRollGraph.h"

#include <limits>

#include "foundation/SorvexInformation.h"
#include "support/PlotFixture.h"

namespace sorvex::test {
namespace {

constexpr Color kGrey = 0x808080;
// Notes count up in semitones from the C of octave 0, so A of octave 4 is 4 * 12 + 9 = 57.
constexpr int kConcertA = 57;

// Octave 4 alone, in rows of 7 pixels. A has rows 14 to 20, and lights red at full level.
class PianoRoll : public PlotFixture<TPianoRollGraphMeterProperty, 200, 85> {
protected:
    // One octave fills the plot height of 85: 12 notes of 7 pixels, and one row more.
    PianoRoll() { settings.SetOctaveEnd(4); }

    // Draws a frame first, because the meter publishes its threshold while drawing. Calling this
    // therefore also advances the average over frames.
    int Threshold() {
        rig.Draw();
        return ParseInt(TSorvexInformation::GetSharedValue(L"PRG:00")).value();
    }
    // Spaces the bins sampleRate / 2048 apart, about 21.5 Hz at 44100, and leaves the media
    // information alone, so one block can be measured at several rates.
    NoteLevels Measure(int sampleRate) const {
        return NoteMap(sampleRate / 2048.0L).Measure(block.frequency, ChannelMode::Left, settings);
    }

    ChannelBytes& spectrum = block.frequency[kLeft];
};

TEST_F(PianoRoll, AToneLightsItsKeyAndScrollsAwayFromIt) {
    settings.SetBoolValue(Option::ShowScale, true);
    rig.sound.SetTone(440, 1, 0);
    // A frame adds two columns beside the keyboard and pushes the older ones to the right. Three
    // frames of the tone fill columns 76 to 81, so 81 is lit while 83 still has the colour of an
    // unlit cell.
    rig.Draw(3);
    EXPECT_EQ(rig.At({70, 18}), kRed);
    EXPECT_EQ(RowsOf(kRed, 81), (std::vector{14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(rig.At({83, 18}), 0x505050u);

    // At twice the sample rate the same bin is an octave higher.
    TMediaInformation::SetMediaInfo(2, 88200, {}, {}, {});
    // The fourth frame has no A in this octave. The six red columns just move on by two, and the
    // key, seen at column 70, turns white again.
    EXPECT_EQ(BoundsOf(rig.Draw(), kRed), (Rect{78, 14, 84, 21}));
    EXPECT_EQ(rig.At({70, 18}), kWhite);
}

TEST_F(PianoRoll, ColorsACellByItsPattern) {
    spectrum[17] = 255;
    const std::pair<std::uint8_t, Color> cases[] = {{0, kRed}, {1, 0x1818CB}, {2, kRed}, {3, 0x1212D9}, {4, 0x505050}};
    for (const auto& [pattern, color] : cases) {
        settings.SetColorPattern(PianoRollPattern{pattern});
        // Column 0 is the newest. Pattern 4 leaves the cell at 0x505050, the colour of an unlit
        // one.
        EXPECT_EQ(ColorAt(rig.Draw(), {0, 18}), color) << int{pattern};
    }
}

TEST_F(PianoRoll, SeparatorsKeepTheirDistanceAndNeedARow) {
    settings.SetVertLineInterval(10);
    rig.Draw(13);
    for (int x = 0; x < 200; ++x) EXPECT_EQ(RowsOf(kGrey, x).size(), x % 20 == 6 ? 84u : 0u) << x;

    settings.SetKeyboardSize(KeyboardSize::Largest);
    settings.SetAutoAdjustHeight(false);
    // Without the extra row, 12 pixels leave 11 for 12 notes, too few for a row each, so nothing
    // is drawn. Automatic height is off, as the keyboard would otherwise set the height itself.
    rig.Resize({200, 12});
    EXPECT_EQ(CountPixels(rig.Draw(13), kBlack), 200 * 12);
}

TEST_F(PianoRoll, SharesBinsOutAmongNotes) {
    spectrum[0] = 90;
    spectrum[16] = 100;
    spectrum[17] = 200;
    EXPECT_EQ(Measure(44100).ofNote[kConcertA], 200);
    EXPECT_EQ(Measure(44100).ofNote[kConcertA - 1], 0);
    EXPECT_EQ(Measure(44100).ofNote[0], 0);

    settings.SetBoolValue(Option::UseFilter, false);
    // Unfiltered, a note also takes the first bin above its centre when that lies beyond it.
    EXPECT_EQ(Measure(44100).ofNote[kConcertA - 2], 100);
    // These 24 notes end near 61.7 Hz, below the first bin, so that bin is the first above each of
    // their centres.
    for (int note = 0; note < 24; ++note) EXPECT_EQ(Measure(44100).ofNote[note], 90) << note;

    // Here the first bins lie below every note.
    spectrum[110] = 150;
    // Bins are now about 3.9 Hz apart, which puts 440 Hz in bin 110 instead of 17.
    EXPECT_EQ(Measure(8000).ofNote[kConcertA], 150);
    EXPECT_EQ(Measure(8000).ofNote[0], 0);
}

TEST_F(PianoRoll, PublishesTheThresholdOfEachType) {
    spectrum[12] = 100;
    spectrum[17] = 200;
    spectrum[500] = 250;  // not in the octave shown
    rig.sound.SetLevels(64, 0);
    const struct {
        ThresholdType type;
        double db;
        int expected;
    } cases[] = {
        {ThresholdType::Automatic, 0, 150},   {ThresholdType::Automatic, -8, 125},
        {ThresholdType::Volume, 3, 191},  // -6 dB of volume
        {ThresholdType::Peak, -1, 197},       {ThresholdType::Absolute, -1, 251},
        {ThresholdType::Absolute, -1e300, 0}, {ThresholdType::Absolute, std::numeric_limits<double>::quiet_NaN(), 255},
    };
    rig.Draw(12);
    // The results fit a decibel of 255 / 80 steps: -8 dB takes 25.5 off the Automatic 150, the
    // mean of 100 and 200, and -1 dB takes 3.19 off the Peak of 200. Bin 500 has no part in
    // either. Results stay within 0 to 255, and a threshold that is not a number gives 255.
    for (const auto& [type, db, expected] : cases) {
        settings.SetThresholdType(type);
        settings.SetThreshold(db);
        EXPECT_EQ(Threshold(), expected) << static_cast<int>(type) << " at " << db;
    }

    settings.SetThreshold(0);
    settings.SetThresholdType(ThresholdType::Automatic);
    settings.SetOnlyIndicationOctave(false);
    settings.SetPeakAverageRelativityAdjustValue(1);
    settings.SetThresholdAverageCalcTime(80);  // two frames
    // Changing the settings has emptied the shared value; the next frame fills it again.
    EXPECT_EQ(TSorvexInformation::GetSharedValue(L"PRG:00"), L"");
    // With all octaves counted and the adjustment at 1, the threshold is the peak, now that of bin
    // 500. Once it is silenced, the two-frame average goes from 250 over (250 + 200) / 2 = 225 to
    // 200.
    EXPECT_EQ(Threshold(), 250);
    spectrum[500] = 0;
    EXPECT_EQ(Threshold(), 225);
    EXPECT_EQ(Threshold(), 200);

    settings.SetThresholdAverageCalcTime(60000);
    // At 40 ms a frame the window would take 1500 frames. After 130 the average is still 200, so
    // frames that have not come do not pull it down.
    rig.Draw(130);
    EXPECT_EQ(Threshold(), 200);
}

TEST_F(PianoRoll, AFixedKeyboardSetsOrLimitsTheHeight) {
    TMeterDisplayPosition& position = rig.Meter().GetDisplayPosition(0);
    settings.SetOctaveEnd(200);
    rig.Click({NameText::KeyboardSize, ValueText::KeyboardSmall});
    position.MoveEdge(Edge::Bottom, 100);
    // The end of 200 is limited to octave 9. Octaves 4 to 9 at 49 pixels each, and one more, make
    // 295, whatever height the drag asks for.
    EXPECT_EQ(position.GetHeight(), 295);

    rig.Click({NameText::AutoAdjustHeight});
    position.MoveEdge(Edge::Bottom, 100);
    EXPECT_EQ(position.GetHeight(), 100);
    position.MoveEdge(Edge::Top, -400);
    // With automatic height off, 295 is only the upper limit. The drag asks for 500, and the
    // bottom edge stays at 100, so the top stops at 100 - 295 = -195.
    EXPECT_EQ(rig.Bounds(), (Rect{0, -195, 200, 100}));

    // A size value without a keyboard sets no limit, so 400 passes.
    settings.SetKeyboardSize(KeyboardSize{6});
    EXPECT_EQ(rig.Meter().AdjustSize({200, 400}), (Size{200, 400}));
}

// The bound set last wins and takes the other along: a begin of 9 lifts the end from 4, and an end
// of 3 lowers the begin. On loading, the end wins.
TEST_F(PianoRoll, OctavesStayInOrder) {
    const auto octaves = [&] { return std::pair<int, int>{settings.GetOctaveBegin(), settings.GetOctaveEnd()}; };
    settings.SetOctaveBegin(9);
    EXPECT_EQ(octaves(), (std::pair{9, 9}));
    settings.SetOctaveEnd(3);
    EXPECT_EQ(octaves(), (std::pair{3, 3}));
    MeterKey(L"PianoRollGraph").WriteInteger(L"Octave End", 2);
    settings.Reload();
    EXPECT_EQ(octaves(), (std::pair{2, 2}));
}

TEST_F(PianoRoll, MenuChoicesAreStored) {
    rig.Click({NameText::ColorPattern, ValueText::PatternKeyLightToSpecified});
    rig.Click({NameText::KeyboardSize, ValueText::KeyboardLarge});
    rig.Click({NameText::AutoAdjustHeight});
    rig.Click({NameText::ThresholdType, ValueText::ThresholdPeak});
    rig.Click({NameText::Sharpness, ValueText::StepStronger});
    rig.Click({NameText::Emphasis, ValueText::Strongest});
    for (const NameText option : {NameText::OnlyIndicationOctave, NameText::ShowOctaveLabel, NameText::UseFilter,
                                  NameText::ChangeBG2PBG, NameText::ShowScale, NameText::ShowFrame})
        rig.Click({option});
    rig.Click({NameText::Channel, ValueText::ChannelHigher});
    // The piano roll offers no difference mode, so the click throws.
    EXPECT_ANY_THROW(rig.Click({NameText::Channel, ValueText::ChannelDifference}));
    ExpectStored({{L"ColorPattern", 3},
                  {L"KeyboardSize", 4},
                  {L"AutoAdjustHeight", 0},
                  {L"ThresholdType", 2},
                  {L"Sharpness", 2},
                  {L"Emphasis", 10},
                  {L"OnlyIndicationOctave", 0},
                  {L"ShowOctaveLabel", 0},
                  {L"UseFilter", 0},
                  {L"ChangeBG2PBG", 1},
                  {L"ShowScale", 1},
                  {L"ShowFrame", 1},
                  {L"Channel", 4}});

    // The threshold moves by whole and half decibels, and stops at 80.
    const auto threshold = [] { return MeterKey(L"PianoRollGraph").ReadFloatDef(L"Threshold", -1000); };
    settings.SetThreshold(79.2);
    rig.Click({NameText::Threshold, ValueText::PlusHalfDecibel});
    EXPECT_DOUBLE_EQ(threshold(), 79.7);
    // 79.7 + 1 is cut to 80, and from there the half step up is refused. The two steps down then
    // give 80 - 1 - 0.5 = 78.5.
    rig.Click({NameText::Threshold, ValueText::PlusOneDecibel});
    EXPECT_DOUBLE_EQ(threshold(), 80);
    EXPECT_ANY_THROW(rig.Click({NameText::Threshold, ValueText::PlusHalfDecibel}));
    rig.Click({NameText::Threshold, ValueText::MinusOneDecibel});
    rig.Click({NameText::Threshold, ValueText::MinusHalfDecibel});
    EXPECT_DOUBLE_EQ(threshold(), 78.5);
}

}  // namespace
}  // namespace sorvex::test
