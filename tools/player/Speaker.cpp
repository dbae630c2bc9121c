/*
 * Plays the transport's track through waveOut, with the transport as the master clock. Follow
 * compares the two on each frame and restarts the device when they differ too much, so a seek
 * needs no call of its own. The device reads the track's own samples, which must stay in place
 * until Stop.
 */
#include "Speaker.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace player {

void Speaker::Follow(Transport& transport) {
    if (!hasDevice_ || transport.state != sorvex::PlayState::Playing || transport.rate <= 0) return Stop();
    constexpr double kTolerance = 0.3;
    const bool adrift = device_ && std::abs(Position(transport.track.sampleRate) - transport.position) > kTolerance;
    // Start records the rate even if the device fails to open, so a failure is not retried on each
    // frame.
    if (adrift || transport.rate != rate_) Start(transport);
}

void Speaker::Stop() {
    rate_ = 0;
    if (!device_) return;
    // Makes the device give back the buffer, without which it could be neither unprepared nor
    // closed.
    waveOutReset(device_);
    waveOutUnprepareHeader(device_, &buffer_, sizeof buffer_);
    waveOutClose(device_);
    device_ = nullptr;
}

void Speaker::Start(Transport& transport) {
    Stop();
    rate_ = transport.rate;
    startPosition_ = transport.position;

    // Another speed is simply another sample rate.
    const auto hertz = static_cast<DWORD>(transport.track.sampleRate * rate_);
    const WAVEFORMATEX format{WAVE_FORMAT_PCM, 2, hertz, hertz * 4, 4, 16};
    if (waveOutOpen(&device_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        device_ = nullptr;
        return;
    }
    const std::span samples(transport.track.samples);
    const auto rest = samples.subspan(
        std::min(static_cast<std::size_t>(startPosition_ * transport.track.sampleRate), samples.size()));
    buffer_ = {reinterpret_cast<char*>(rest.data()), static_cast<DWORD>(rest.size_bytes())};
    waveOutPrepareHeader(device_, &buffer_, sizeof buffer_);
    waveOutWrite(device_, &buffer_, sizeof buffer_);
}

double Speaker::Position(int sampleRate) const {
    MMTIME time{TIME_SAMPLES};
    waveOutGetPosition(device_, &time, sizeof time);
    // Divided by the track's own rate to give track time: at double speed, 88200 samples of a
    // 44100 Hz track are 2 seconds, played in one.
    return startPosition_ + static_cast<double>(time.u.sample) / sampleRate;
}

}  // namespace player
