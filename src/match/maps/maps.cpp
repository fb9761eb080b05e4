#include "match/maps/maps.h"

#include "match/flow/match_state.h"
#include "shell/life_cycle.h"
#include "shell/services/gf_service.h"

namespace zidu {

CoreEntity GetEntityWithMap(int mapId) {
    return Contexts::sharedInstance().core.EntityWith<&Map::value>(mapId);
}

CoreEntity SelectedMapEntity() {
    return GetEntityWithMap(Contexts::sharedInstance().core.Get<SelectedMap>().Value);
}

bool isPlayerHaveMapEntry(int mapId) {
    const auto* keys = GetEntityWithMap(mapId).Find<MapTransactionKeys>();
    return keys != nullptr &&
           GFService::TransactionService().IsVirtualTransactionCostAvailable(keys->EntryKey);
}

void WhenOnline(const std::function<void()>& step) {
    const CoreEntity check = Contexts::sharedInstance().core.Create<CheckingInternet>();
    AppLifeCycleService::instance().CheckInternetConnection([=](bool online) {
        check.Destroy();
        if (IsMatchUnderWay()) {
            return;
        }
        if (online) {
            step();
        } else {
            Contexts::sharedInstance().core.Raise<ShowNoInternet>();
        }
    });
}

}  // namespace zidu
