#pragma once

#include <string>
#include <string_view>

namespace sorvex {

// The player's transport, through its core. Without a core or a media item, or when the player refuses,
// a reading gives its neutral value and a command does nothing. Times are in seconds.
class Playback {
public:
    static bool HasMedia();
    static double Position();
    static void SetPosition(double seconds);
    // 0 for a stream, or while it is not known.
    static double Duration();
    // 1 is the normal speed.
    static double Rate();
    static void SetRate(double rate);
    static void Next();
    // An attribute of the media item, such as "Author".
    static std::wstring ItemInfo(std::wstring_view name);
    static std::wstring PlaylistName();
};

}  // namespace sorvex
