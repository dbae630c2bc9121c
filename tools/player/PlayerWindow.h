#pragma once

#include "Player.h"

namespace player {

// Shows the effect in a window with the player's menus, until the user closes it.
void RunWindow(Player& player, SIZE clientSize);

}  // namespace player
