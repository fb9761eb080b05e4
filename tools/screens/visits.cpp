/*
 * Builds the list of visits on the first call and returns a span over that same static vector each
 * time.
 */
#include "screens/visits.h"

namespace zidu::screens {

std::span<const VisitKind> Visits() {
    static const std::vector<VisitKind> kinds{
        MenusVisit(),   GiftVisit(),  MapsVisit(), MatchVisit(),  TilePassVisit(), NoticesVisit(),
        UpdatesVisit(), ClansVisit(), AdsVisit(),  BoardsVisit(), StoreVisit(),
    };
    return kinds;
}

}  // namespace zidu::screens
