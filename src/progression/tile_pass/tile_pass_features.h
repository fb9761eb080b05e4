#pragma once

#include "shell/systems.h"

namespace zidu {

// The pass's systems by concern. TilePassFeature runs them in the order below, which interleaves
// the concerns: a system sees in its frame only what the systems before it changed, so moving one
// moves what happens in which frame.

// Claim-all, as a claim of each reward waiting.
Feature TilePassClaimAllFeature();
// A season: its load at start and its start at a level, and what it makes once active.
Feature TilePassSeasonFeature();
// The plane's start on the screen's first showing in a run.
Feature TilePassFirstShowingFeature();
// The VIP and super VIP passes bought, and the paid lane they open.
Feature TilePassPassesFeature();
// The track's rows, made at a showing.
Feature TilePassRowsFeature();
// The season's time left, and its end when it runs out.
Feature TilePassCountdownFeature();
// A reward claimed, and paid once.
Feature TilePassClaimFeature();
// Fuel won, the steps it buys and the plane's flight.
Feature TilePassStepsFeature();
// The tiles that won fuel will reach, on the menu entry's badge.
Feature TilePassBadgeFeature();
// What a season keeps in the store.
Feature TilePassSaveFeature();
// What the last chance after a season paid.
Feature TilePassLastChanceFeature();
// The way back to the menu after a match.
Feature TilePassBackToMenuFeature();

}  // namespace zidu
