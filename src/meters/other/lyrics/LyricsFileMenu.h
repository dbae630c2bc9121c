#pragma once

#include "meters/other/lyrics/LyricsSource.h"
#include "platform/Menu.h"

namespace sorvex {

// The submenu that opens, renames and decodes the lyrics file, and lists the other candidates. It saves nothing.
void AddLyricsFileMenu(Menu& menu, LyricsSource& source, IPropLyricsProps& settings);

}  // namespace sorvex
