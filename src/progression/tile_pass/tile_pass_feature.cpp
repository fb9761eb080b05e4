/*
 * Joins the features of the pass into one; the order of the Add calls is the order in which they
 * run.
 */
#include "progression/progression_features.h"
#include "progression/tile_pass/tile_pass_features.h"

namespace zidu {

Feature TilePassFeature() {
    // Goes first so that the claims it requests exist before TilePassClaimFeature runs.
    Feature pass = TilePassClaimAllFeature();
    pass.Add(TilePassSeasonFeature());
    pass.Add(TilePassFirstShowingFeature());
    pass.Add(TilePassPassesFeature());
    pass.Add(TilePassRowsFeature());
    pass.Add(TilePassCountdownFeature());
    pass.Add(TilePassClaimFeature());
    pass.Add(TilePassStepsFeature());
    pass.Add(TilePassBadgeFeature());
    pass.Add(TilePassSaveFeature());
    pass.Add(TilePassLastChanceFeature());
    pass.Add(TilePassBackToMenuFeature());
    return pass;
}

}  // namespace zidu
