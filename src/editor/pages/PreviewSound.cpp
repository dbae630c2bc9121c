/*
 * Makes the sound data that the previews show, frame by frame: a waveform and a spectrum per
 * channel, and then a later time stamp while playing. The channels share one phase and one random
 * generator, so the order of calls shapes the result. While stopped, the waveform is flat at
 * kFullScaleLevel and the spectrum is zero.
 */
#include "editor/pages/PreviewSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/LevelScale.h"
#include "foundation/Levels.h"

namespace sorvex {
namespace {

// A height of 200 gives 200, 190, 170, 120, 50 and 0 outward, overwriting what was there.
void PlaceSpectrumPeak(ChannelBytes& spectrum, int band, int height) {
    constexpr std::array kFalloff{0, 10, 30, 80, 150, 220};
    constexpr int kReach = kFalloff.size() - 1;
    for (int i = std::max(band - kReach, 0); i <= std::min(band + kReach, kSampleCount - 1); ++i) {
        spectrum[i] = static_cast<std::uint8_t>(std::max(height - kFalloff[std::abs(band - i)], 0));
    }
}

}  // namespace

void PreviewSound::TogglePlaying() {
    block_.state = IsPlaying() ? PlayState::Stopped : PlayState::Playing;
    block_.timeStamp = kStartTime;
}

void PreviewSound::GenerateFrame() {
    for (const int channel : {kLeft, kRight}) {
        GenerateWaveform(block_.waveform[channel]);
        GenerateSpectrum(block_.frequency[channel], channel == kLeft ? 10 : 15);
    }
    // A step is 500'000 units of 100 ns, so the 24 seconds from start to end take 480 frames.
    if (IsPlaying())
        block_.timeStamp = block_.timeStamp >= kEndTime ? kStartTime : block_.timeStamp + kFrameMs * 10'000;
}

int PreviewSound::Random(int limit) {
    return limit > 0 ? std::uniform_int_distribution(0, limit - 1)(random_) : 0;
}

// Soft periods are the more likely.
int PreviewSound::RandomAmplitude() {
    // The inner draw limits the outer one: 50 leaves 0 to 49.
    return IsPlaying() ? Random(std::min(kFullScaleLevel, Random(200))) : 0;
}

void PreviewSound::GenerateWaveform(ChannelBytes& waveform) {
    constexpr double kPhaseStep = 0.025;
    int amplitude = RandomAmplitude();
    for (std::uint8_t& sample : waveform) {
        sample =
            static_cast<std::uint8_t>(kFullScaleLevel + SafeRound(std::sin(2 * std::numbers::pi * phase_) * amplitude));
        phase_ += kPhaseStep;
        if (phase_ >= 1) {
            phase_ = 0;
            amplitude = RandomAmplitude();
        }
    }
}

void PreviewSound::GenerateSpectrum(ChannelBytes& spectrum, int spikePeriod) {
    constexpr int kDecay = 5;
    constexpr int kTooHighForSpike = 100;
    if (!IsPlaying()) return spectrum.fill(0);
    for (int band = 0; band < kSampleCount; ++band) {
        // A spike of 200 decays for 21 frames, to 95, before its band can spike again.
        if (band % spikePeriod == 0 && Random(10) == 0 && spectrum[band] < kTooHighForSpike) {
            PlaceSpectrumPeak(spectrum, band, Random(255));
        } else {
            spectrum[band] = static_cast<std::uint8_t>(std::max(spectrum[band] - kDecay, 0));
        }
    }
}

}  // namespace sorvex
