#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/settings/Setting.h"
#include "foundation/texts/Texts.h"
#include "platform/EnumSet.h"

namespace sorvex {

// Which of the two channels a meter shows.
enum class ChannelMode : std::uint8_t {
    Left,
    Right,
    Mixed,     // both, in one display position
    Combined,  // one value made of both
    Higher,
    Lower,
    Difference,
    Independent,  // both, in two display positions
};
inline constexpr int kChannelModeCount = 8;
using ChannelModes = EnumSet<ChannelMode, std::uint8_t>;

constexpr ValueText ChannelModeText(ChannelMode mode) {
    return TextAfter(ValueText::ChannelLeft, mode);
}

// The short captions that meters draw beside their displays.
constexpr std::wstring_view ChannelCaptions(ChannelMode mode) {
    constexpr std::array<std::wstring_view, kChannelModeCount> kCaptions{L"L",   L"R",   L"L+R", L"LR",
                                                                         L"L/R", L"L/R", L"L-R", L"L,R"};
    return kCaptions[mode <= ChannelMode::Independent ? static_cast<std::size_t>(mode) : 0];
}

class IPropChannel : public virtual Aspect {
public:
    ChannelMode GetChannel() const { return *channel_; }
    void SetChannel(ChannelMode mode) { channel_.Set(mode); }
    ChannelModes GetSupportedChannels() const { return supported_; }
    // The stored mode, or Left for one that is not supported.
    ChannelMode GetUsedChannel() const { return supported_.Has(*channel_) ? *channel_ : ChannelMode::Left; }

protected:
    explicit IPropChannel(ChannelModes supported, ChannelMode defaultMode = ChannelMode::Independent)
        : supported_(supported), channel_(*this, L"Channel", defaultMode) {}

private:
    ChannelModes supported_;
    Setting<ChannelMode> channel_;
};

}  // namespace sorvex
