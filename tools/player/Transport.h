#pragma once

#include "Track.h"
#include "platform/PlayerInterfaces.h"

namespace player {

// What plays, where and how fast. The track starts over at its end.
struct Transport {
    Track track;
    sorvex::PlayState state = sorvex::PlayState::Playing;
    double position = 0;  // seconds
    double rate = 1;
    int nextRequests = 0;  // how often the effect has asked for the next item

    void Advance(double seconds);
    // The block for the present position; silence while stopped.
    sorvex::TimedLevel Levels() const;
};

}  // namespace player
