#pragma once

#include "shell/contexts.h"

namespace zidu {

// The end of the plane's flight onto a tile: its rewards are given and the next step follows
// while fuel lasts. The track's view calls it when its flight is over.
void LandTilePassPlane(CoreEntity tile);

}  // namespace zidu
