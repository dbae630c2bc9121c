#pragma once

#include "foundation/MediaInformation.h"
#include "platform/Scope.h"
#include "player/PlayerCore.h"

namespace sorvex::test {

// Gives the code under test a player core, which plays a silent track of that many seconds.
class PlayingTrack : Pinned {
public:
    explicit PlayingTrack(int seconds = 200) {
        transport.track.sampleRate = 1;
        transport.track.samples.resize(seconds);
        TMediaInformation::SetPlayerCore(player::MakePlayerCore(transport).Get());
    }
    ~PlayingTrack() { TMediaInformation::SetPlayerCore(nullptr); }

    player::Transport transport;
};

}  // namespace sorvex::test
