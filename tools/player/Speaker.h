#pragma once

#include <windows.h>

#include <mmsystem.h>

#include "Transport.h"

namespace player {

// Makes a transport audible, where there is a sound device.
class Speaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() { Stop(); }

    // Once per frame: starts, stops or seeks as the transport has.
    void Follow(Transport& transport);
    // Before the track's samples go away.
    void Stop();

private:
    void Start(Transport& transport);
    double Position(int sampleRate) const;

    const bool hasDevice_ = waveOutGetNumDevs() > 0;
    HWAVEOUT device_ = nullptr;
    WAVEHDR buffer_{};
    double startPosition_ = 0;
    double rate_ = 0;  // 0 while nothing is being played
};

}  // namespace player
