#pragma once

#include "platform/Com.h"

namespace sorvex {

ComPtr<ITypeLib> LoadOwnTypeLibrary();

// Writes the COM entries and the player's entry for the effect. Throws when any of them cannot be written.
void RegisterServer();
// Removes them, and all settings of the present user.
void UnregisterServer();

}  // namespace sorvex
