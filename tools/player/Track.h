#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace player {

struct StereoSample {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

// A piece of music, held in memory.
struct Track {
    std::wstring name;
    std::wstring sourceUrl;
    std::map<std::wstring, std::wstring> itemInfo;  // "Author", "WM/Lyrics" and so on
    int channels = 2;                               // a mono track has the same samples on both sides
    int sampleRate = 44100;
    std::vector<StereoSample> samples;

    double Duration() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// Reads a PCM file of 8 to 32 bits. Throws std::runtime_error, saying what is wrong with it.
Track LoadWav(const std::filesystem::path& path);

// Sixteen seconds of melody, chords, bass and drums, so that every meter has something to show.
Track MakeBuiltInTune();

// A steady sine; an amplitude of 1 is full scale.
Track MakeTone(double hertz, double leftAmplitude, double rightAmplitude, double seconds = 10);

}  // namespace player
