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

void WhenOnline(std::function<void()> step) {
    AppLifeCycleService::instance().CheckInternetConnection([step = std::move(step)](bool online) {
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
