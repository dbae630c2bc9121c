/*
 * Checks the arithmetic between raw sound levels and what a meter shows: rounding, decibel and bin
 * mapping, frame timing, peak hold and VU averaging. Frame timing feeds the averaging, because a
 * response time in milliseconds becomes a window counted in frames. The sound rig supplies one set
 * of levels per NextFrame call, so the number of calls decides how full a window is.
 */
#include <cmath>

#include "foundation/FrameRateInfo.h"
#include "foundation/MediaInformation.h"
#include "foundation/SorvexInformation.h"
#include "support/MeterRig.h"

namespace sorvex::test {
namespace {

using enum VUSensitivity;

TEST(Numbers, RoundHalvesAwayFromZeroAndSaturate) {
    EXPECT_EQ(SafeRound(2.5), 3);
    EXPECT_EQ(SafeRound(-2.5), -3);
    EXPECT_EQ(SafeRound(0.49), 0);
    EXPECT_EQ(SafeRound(1e30), 2147483647);
    EXPECT_EQ(RoundHalfAwayFromZero(NAN), 0);
    // The first rounds -0.5 and then adds; the second rounds 9.5.
    EXPECT_EQ(ScaleInt(1, 0, 2, 10, 9), 9);
    EXPECT_EQ(ScaleFloat(1, 0, 2, 10, 9), 10);
    // An empty source range gives the start of the target range instead of dividing by zero.
    EXPECT_EQ(ScaleInt(1, 5, 5, 7, 9), 7);
}

TEST(LevelScale, MapsDecibelsToLevelsAndFrequenciesToBins) {
    // Levels are rounded up, so -6 dB (64.15) needs 65. Above 0 dB the result stops at 129, one
    // more than full scale.
    const std::pair<Extended, int> levels[] = {{-6.021L, 64}, {-6, 65}, {-100, 1}, {0, 128}, {0.5, 129}};
    for (const auto& [db, level] : levels) EXPECT_EQ(DecibelToLevel(db), level);
    // A bin is 21.53 Hz wide.
    const std::pair<int, int> bins[] = {{0, 0}, {86, 0}, {87, 1}, {440, 17}, {48000, 1023}};
    for (const auto& [hertz, bin] : bins) EXPECT_EQ(FrequencyToBin(hertz), bin);
}

TEST(FrameRate, IsTheMedianOfElevenFrames) {
    TSorvexInformation::Instance().SetVUResponseSpeed(High, 1);
    for (int i = 0; i < 10; ++i) TFrameRateInfo::CountFrame(20);
    // The median is taken once eleven frames are in, so ten leave the initial 40 ms standing.
    EXPECT_EQ(TFrameRateInfo::GetFrameInterval(), 40);
    TFrameRateInfo::CountFrame(5000);
    EXPECT_EQ(TFrameRateInfo::GetFrameRate(), 50);
    EXPECT_EQ(TFrameRateInfo::GetVUResponseFrames(High), 1);
    // 400 ms at 20 ms a frame.
    EXPECT_EQ(TFrameRateInfo::GetVUResponseFrames(Low), 20);
}

TEST(LevelAnalysis, HoldsAPeakForThreeFrames) {
    Sound sound;
    // The held peaks are 100, 100, 100, 30, 30, 30, 0. When a hold runs out the current level
    // takes over, so the 50 and 40 in between never show.
    const std::pair<int, double> frames[] = {{100, 100}, {50, 200}, {40, 300}, {30, 230}, {0, 160}, {0, 90}, {0, 60}};
    for (const auto& [peak, sumOfThree] : frames) {
        sound.SetLevels(peak, 0);
        EXPECT_NEAR(sound.NextFrame().Linear[kCombined].PeakAverage, sumOfThree / 3, 1e-9) << peak;
    }
}

TEST(LevelAnalysis, AveragesOverEachWindowAndCombinesInDecibels) {
    Sound sound;
    sound.SetLevels(64, 0);
    for (int i = 0; i < 4; ++i) sound.NextFrame();
    const TLevels& levels = sound.NextFrame();
    EXPECT_EQ(levels.Linear[kLeft].RMS[High], 64);
    EXPECT_NEAR(levels.Linear[kLeft].RMS[Low], 45.2548, 1e-4);  // five of ten frames
    // Silence counts as -1000 dB: -6.0206 + 1000 is the balance, and the mean of the two channels
    // is -503.0103.
    EXPECT_NEAR(levels.BalanceDB[High], 993.9794, 1e-4);
    EXPECT_NEAR(levels.DB[kCombined].RMSDB[High], -503.0103, 1e-4);
    EXPECT_EQ(TLevelsData::GetPeakDBText(kLeft), L"-6.02");
    EXPECT_EQ(TLevelsData::GetVUDBText(kRight, Low), L"-");

    // With one channel the right side repeats the left.
    TMediaInformation::SetAudioFormat(1, 0);
    EXPECT_EQ(sound.NextFrame().Linear[kRight].Peak, 64);
}

TEST(LevelAnalysis, AWindowEndsWithTheHistory) {
    TSorvexInformation::Instance().SetVUResponseSpeed(Low, 2'000'000'000);
    for (int i = 0; i < 11; ++i) TFrameRateInfo::CountFrame(0.001);
    Sound sound;
    sound.SetLevels(110, 0);
    // The requested window is far longer than the 121 frames kept, so it is cut to them: 110 /
    // sqrt(121) = 10.
    EXPECT_EQ(sound.NextFrame().Linear[kLeft].RMS[Low], 10);  // one of 121 frames
}

}  // namespace
}  // namespace sorvex::test
