/*
 * Moves the play position and turns the samples found there into the bytes the effect is given.
 * Advance alone changes the position; Levels only reads it, collects one window of samples per
 * channel, and passes that window on for the spectrum. The transform and its window function share
 * one table of roots, built at first use.
 */
#include "Transport.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace player {
namespace {

using sorvex::kSampleCount;

// One bin of this transform is as wide as one byte of the player's spectrum.
constexpr int kWindow = 2 * kSampleCount;
using Signal = std::array<std::complex<double>, kWindow>;

const Signal& RootsOfUnity() {
    static const Signal roots = [] {
        Signal values;
        for (int i = 0; i < kWindow; ++i) values[i] = std::polar(1.0, -2 * std::numbers::pi * i / kWindow);
        return values;
    }();
    return roots;
}

void FourierTransform(Signal& signal) {
    // Puts the values in bit-reversed order by counting up from the top bit. With 8 values, index
    // 1 would swap with 4 and 3 with 6. The test swaps each pair once; a second swap would undo
    // it.
    for (int i = 1, reversed = 0; i < kWindow; ++i) {
        int bit = kWindow / 2;
        for (; reversed & bit; bit /= 2) reversed ^= bit;
        reversed |= bit;
        if (i < reversed) std::swap(signal[i], signal[reversed]);
    }
    const Signal& roots = RootsOfUnity();
    for (int half = 1; half < kWindow; half *= 2) {
        for (int start = 0; start < kWindow; start += 2 * half) {
            for (int i = 0; i < half; ++i) {
                // Short stages take widely spaced roots and the last one takes neighbours, so one
                // table serves them all. This needs kWindow to be a power of two.
                const auto odd = signal[start + half + i] * roots[i * (kWindow / 2 / half)];
                signal[start + half + i] = signal[start + i] - odd;
                signal[start + i] += odd;
            }
        }
    }
}

// A full-scale sine gives 255, and each byte step is 80/255 dB.
sorvex::ChannelBytes Spectrum(Signal signal) {
    constexpr int kFirstBin = 3;
    // The real part of the root is the cosine that the window needs. The factor 2 / kWindow makes
    // a full-scale sine in the middle of a bin come out as 1, or 0 dB.
    for (int i = 0; i < kWindow; ++i) signal[i] *= (1 - RootsOfUnity()[i].real()) * 2 / kWindow;  // a Hann window
    FourierTransform(signal);

    sorvex::ChannelBytes bytes{};
    for (int i = 0; i + kFirstBin < kSampleCount; ++i) {
        // The small addend keeps log10 away from zero: silence becomes -200 dB, which the clamp
        // turns into 0.
        const double db = 10 * std::log10(std::norm(signal[i + kFirstBin]) + 1e-20);
        // The extra 0.5 rounds, as the cast cuts off the fraction: -40 dB gives 128.
        bytes[i] = static_cast<std::uint8_t>(std::clamp(255.5 + db * 255 / 80, 0.0, 255.0));
    }
    return bytes;
}

}  // namespace

void Transport::Advance(double seconds) {
    if (state != sorvex::PlayState::Playing || track.samples.empty()) return;
    // Running off the end wraps round, but a negative rate stops at 0. An empty track has a
    // duration of 0, for which fmod gives no number, hence the early return.
    position = std::fmod(std::max(position + seconds * rate, 0.0), track.Duration());
}

sorvex::TimedLevel Transport::Levels() const {
    // The time stamp counts units of 100 ns, so 1.5 seconds are 15000000.
    sorvex::TimedLevel block{.state = state, .timeStamp = std::llround(position * 1e7)};
    const bool silent = state == sorvex::PlayState::Stopped || track.samples.empty();
    const auto first = static_cast<std::size_t>(position * track.sampleRate);
    for (const int channel : {0, 1}) {
        Signal signal;
        for (int i = 0; i < kWindow; ++i) {
            // Testing for silence first also keeps an empty track from a division by zero. A
            // paused track still yields the samples at its position.
            const StereoSample both = silent ? StereoSample{} : track.samples[(first + i) % track.samples.size()];
            const int sample = channel == 0 ? both.left : both.right;
            signal[i] = sample / 32768.0;
            // Only the first half of the window goes into the waveform. Silence gives 128, and the
            // loudest sample would round to 256 without the limit.
            if (i < kSampleCount)
                block.waveform[channel][i] = static_cast<std::uint8_t>(std::min((sample + 32768 + 128) / 256, 255));
        }
        block.frequency[channel] = Spectrum(signal);
    }
    return block;
}

}  // namespace player
