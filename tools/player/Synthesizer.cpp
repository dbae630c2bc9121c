/*
 * Computes music sample by sample. A sine table feeds a mixer that adds each sound, as doubles,
 * into a stereo buffer of fixed length, and only the finished sum is cut to 16 bits, so sounds may
 * overlap freely before that. The built-in tune walks through its eighth notes and adds the voices
 * due at each. The steady tone needs no mixer and writes its samples straight into the track.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "Track.h"

namespace player {
namespace {

constexpr int kRate = 44100;
constexpr double kBeat = 0.5;

// A line to each bar.
constexpr wchar_t kLyrics[] =
    L"[00:00.00]Four [00:00.50]chords [00:01.00]and a [00:01.25]needle[00:01.90]\n"
    L"[00:02.00]Leaning [00:02.75]into the [00:03.25]red[00:03.90]\n"
    L"[00:04.00]Every [00:04.50]beat is a [00:05.25]ladder[00:05.90]\n"
    L"[00:06.00]Of [00:06.25]little lights [00:07.00]overhead[00:07.90]\n"
    L"[00:08.00]Left and right, we go round again\n"
    L"[00:10.00]Hold the [00:10.50]peak, [00:11.00]let it [00:11.50]fall[00:11.90]\n"
    L"[00:12.00]Four [00:12.50]chords [00:13.00]and a [00:13.25]needle[00:13.90]\n"
    L"[00:14.00]Drawing [00:14.50]waves [00:15.00]on the [00:15.25]wall[00:15.90]\n";

// A table is many times faster than the C runtime's sine, and the tune is made at every start.
double Sine(double turns) {
    constexpr int kSize = 1 << 14;
    static const auto table = [] {
        std::vector<double> values(kSize);
        for (int i = 0; i < kSize; ++i) values[i] = std::sin(2 * std::numbers::pi * i / kSize);
        return values;
    }();
    // Adding 0.5 rounds to the nearest entry, and the mask drops whole turns, which works only
    // while kSize is a power of two. 1.25 turns give 20480, masked to 4096: a quarter turn, where
    // the sine is 1.
    return table[static_cast<std::int64_t>(turns * kSize + 0.5) & (kSize - 1)];
}

std::int16_t ToSample(double value) {
    // Sums beyond full scale are clipped here instead of wrapping round to the opposite sign. Even
    // a value of exactly 1 needs it, as 32768 does not fit and becomes 32767.
    return static_cast<std::int16_t>(std::clamp(value * 32768, -32768.0, 32767.0));
}

class Mixer {
public:
    explicit Mixer(double seconds) : mix_(static_cast<std::size_t>(seconds * kRate)) {}

    struct Voice {
        double gain;
        double pan;    // 0 is left, 1 is right
        double decay;  // per second
        double seconds;
    };

    // `wave` gives the sound's value at a time in seconds from its start.
    void Add(double start, Voice voice, auto wave) {
        // Multiplying by this once per sample equals exp(-decay * t) without an exp call each
        // time. A decay of 4 leaves about 37% of the gain after a quarter of a second.
        const double fall = std::exp(-voice.decay / kRate);
        const int length = static_cast<int>(voice.seconds * kRate);
        double gain = voice.gain;
        for (int i = 0; i < length; ++i, gain *= fall) {
            // Fades in over 100 samples and out over 800, because a sound that starts or stops at
            // full height clicks.
            const double edge = std::min({1.0, i / 100.0, (length - i) / 800.0});
            const double value = gain * edge * wave(static_cast<double>(i) / kRate);
            // A tail that runs past the end is added to the beginning, so the tune loops without a
            // gap. The last melody note starts at 15.75 s and lasts 0.45 s, so its final 0.2 s
            // sound at the start.
            auto& [left, right] = mix_[(static_cast<std::size_t>(start * kRate) + i) % mix_.size()];
            left += value * (1 - voice.pan);
            right += value * voice.pan;
        }
    }

    void AddNote(double start, Voice voice, int midiNote, int harmonics) {
        // Note 69 is 440 Hz and 12 notes make an octave, so 57 gives 220 Hz.
        const double hertz = 440 * std::exp2((midiNote - 69) / 12.0);
        Add(start, voice, [=](double t) {
            double sum = 0;
            for (int n = 1; n <= harmonics; ++n) sum += Sine(hertz * n * t) / (n * n);
            return sum;
        });
    }

    std::vector<StereoSample> Samples() const {
        std::vector<StereoSample> samples;
        for (const auto& [left, right] : mix_) samples.push_back({ToSample(left), ToSample(right)});
        return samples;
    }

private:
    std::vector<std::array<double, 2>> mix_;
};

}  // namespace

Track MakeBuiltInTune() {
    constexpr int kBars = 8;
    constexpr std::array<std::array<int, 3>, 4> kChords{{{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}}};
    constexpr std::array<int, 4> kBass{45, 41, 48, 43};
    constexpr std::array<int, 32> kMelody{76, 72, 69, 72, 76, 81, 79, 76, 77, 72, 69, 72, 77, 81, 84, 81,
                                          79, 76, 72, 76, 79, 84, 83, 79, 74, 79, 83, 86, 83, 79, 74, 71};

    Mixer mixer(kBars * 4 * kBeat);
    // The default seed is fixed, so the noise is the same on every run.
    std::minstd_rand random;
    // Ignores the time and draws a new number for each sample. The generator is captured by
    // reference, so copies of this lambda continue one sequence.
    const auto noise = [&](double) { return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1; };
    for (int eighth = 0; eighth < kBars * 8; ++eighth) {
        const double at = eighth * kBeat / 2;
        const int bar = eighth / 8 % 4;
        // The pan swings between 0.1 and 0.9, one cycle taking 24 eighths, or three bars.
        mixer.AddNote(at, {0.34, 0.5 + 0.4 * Sine(eighth / 24.0), 4, 0.45}, kMelody[eighth % 32], 6);
        mixer.Add(at, {0.10, 0.75, 45, 0.1}, noise);
        if (eighth % 2 == 0) mixer.AddNote(at, {0.36, 0.5, 2.5, 0.48}, kBass[bar], 4);
        // The second term bends the pitch: the phase first rises at 155 turns a second, then ever
        // closer to 55, which makes the thump of a drum.
        if (eighth % 4 == 0)
            mixer.Add(at, {0.7, 0.5, 14, 0.3}, [](double t) { return Sine(55 * t + 3 * t / (t + 0.03)); });
        if (eighth % 4 == 2) mixer.Add(at, {0.4, 0.4, 20, 0.25}, noise);
        // The bar test is part of the loop condition, so the three chord notes, spread from left
        // to right, are added only on the first eighth of a bar.
        for (int i = 0; eighth % 8 == 0 && i < 3; ++i)
            mixer.AddNote(at, {0.13, 0.15 + 0.35 * i, 0.5, 2}, kChords[bar][i], 4);
    }
    return {.name = L"Four Chords and a Needle",
            .itemInfo = {{L"Author", L"The Stand-ins"}, {L"WM/Lyrics", kLyrics}},
            .samples = mixer.Samples()};
}

// Has no fade at its ends. A whole number of cycles, such as 440 Hz for 10 seconds, therefore also
// loops without a jump.
Track MakeTone(double hertz, double leftAmplitude, double rightAmplitude, double seconds) {
    Track track{.name = L"Tone"};
    for (int i = 0; i < seconds * kRate; ++i) {
        const double value = Sine(hertz * i / kRate);
        track.samples.push_back({ToSample(value * leftAmplitude), ToSample(value * rightAmplitude)});
    }
    return track;
}

}  // namespace player
