#pragma once

#include <random>

#include "platform/PlayerInterfaces.h"

namespace sorvex {

// Made-up music for the previews: a sine whose loudness changes with every period, and spikes in the spectrum.
class PreviewSound {
public:
    static constexpr int kFrameMs = 50;

    explicit PreviewSound(unsigned seed = 1) : random_(seed) {}

    const TimedLevel& Block() const { return block_; }
    bool IsPlaying() const { return block_.state == PlayState::Playing; }
    // Stopping rewinds.
    void TogglePlaying();
    void GenerateFrame();

private:
    // In units of 100 ns.
    static constexpr std::int64_t kStartTime = 10'000'000;
    static constexpr std::int64_t kEndTime = 250'000'000;

    // From 0 to below the limit; 0 for a limit of 0.
    int Random(int limit);
    int RandomAmplitude();
    void GenerateWaveform(ChannelBytes& waveform);
    void GenerateSpectrum(ChannelBytes& spectrum, int spikePeriod);

    TimedLevel block_{.state = PlayState::Playing, .timeStamp = kStartTime};
    double phase_ = 0;
    std::minstd_rand random_;
};

}  // namespace sorvex
