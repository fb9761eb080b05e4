#pragma once

#include <span>

#include "screens/visit.h"

namespace zidu::screens {

// Every visit, in the order in which they run.
std::span<const VisitKind> Visits();

// Each subject's visits, one file of visits/ apiece.
VisitKind MenusVisit();
VisitKind GiftVisit();
VisitKind NoticesVisit();
VisitKind UpdatesVisit();
VisitKind MapsVisit();
VisitKind MatchVisit();
VisitKind TilePassVisit();
VisitKind ClansVisit();
VisitKind AdsVisit();
VisitKind BoardsVisit();
VisitKind StoreVisit();

}  // namespace zidu::screens
