// Other tests rely on what the stand-in player makes of a sound.

#include <algorithm>

#include "player/Transport.h"
#include "support/Support.h"

namespace sorvex::test {
namespace {

using namespace std::string_literals;

TEST(StandInPlayer, PutsAToneInItsBinAtItsLevel) {
    const double hertz = 100 * 22050.0 / 1024;
    const TimedLevel block = player::Transport{player::MakeTone(hertz, 1, 0.1, 1)}.Levels();
    EXPECT_EQ(std::ranges::max_element(block.frequency[0]) - block.frequency[0].begin(), 97);
    EXPECT_EQ(block.frequency[0][97], 255);
    EXPECT_EQ(block.frequency[1][97], 191);  // 20 dB are 63.75 steps
    // A tenth of the swing of 128 is 12.8, so the peak above the middle, 128, rounds to 141.
    EXPECT_EQ(std::ranges::max(block.waveform[1]), 141);
}

TEST(StandInPlayer, ReadsPcmAndRefusesTheRest) {
    const TempFolder folder;
    const auto wav = [](char format, const std::string& data) {
        // The data chunk claims 65,535 bytes, yet the two that follow must make two samples.
        return "RIFF\0\0\0\0WAVEfmt \x10\0\0\0"s + format +
               "\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xFF\xFF\0\0"s + data;
    };
    const player::Track track = player::LoadWav(folder.Write(L"曲.wav", wav(1, "\x80\xC0")));
    EXPECT_EQ(track.name, L"曲");
    EXPECT_EQ(track.sampleRate, 8000);
    ASSERT_EQ(track.samples.size(), 2u);
    // 0xC0 lies 64 above the middle of 8-bit samples, and 64 * 256 is 0x4000. The single channel
    // serves the right side too.
    EXPECT_EQ(track.samples[1].right, 0x4000);

    // Too short for a header, a format other than PCM, no samples, and a format chunk cut off
    // after its channel count.
    for (const std::string& bad : {"RIFF"s, wav(3, "\x80"), wav(1, ""), wav(1, "").substr(0, 24)}) {
        EXPECT_THROW(player::LoadWav(folder.Write(L"bad.wav", bad)), std::runtime_error);
    }
}

}  // namespace
}  // namespace sorvex::test
