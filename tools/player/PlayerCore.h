#pragma once

#include <wrl/client.h>

#include "Transport.h"

namespace player {

using Microsoft::WRL::ComPtr;

// The player's core object over a transport, which must outlive it. It answers what a visualization has use for:
// position, rate, next, and the media item's name, address, duration and attributes.
ComPtr<IWMPCore> MakePlayerCore(Transport& transport);

}  // namespace player
