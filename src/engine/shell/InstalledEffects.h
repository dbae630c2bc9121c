#pragma once

// The other visualizations that are installed for the player. COM must be initialised on the calling thread.

#include <string>

#include "platform/Com.h"
#include "platform/PlayerInterfaces.h"
#include "platform/Text.h"

namespace sorvex {

// Null when the class id is malformed or the object cannot be had.
ComPtr<IWMPEffects> CreateInstalledEffect(const std::wstring& classId);

// Title and class id of each that can be created.
CaptionedValues ListInstalledEffects();
// The titles of its presets, up to the first that it fails to give.
Strings ListEffectPresets(const std::wstring& classId);

}  // namespace sorvex
