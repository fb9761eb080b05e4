#include "match/maps/maps.h"

#include "match/flow/match_state.h"
#include "platform/ui/navigation.h"
#include "shell/life_cycle.h"
#include "shell/services/economy_services.h"

namespace zidu {

CoreEntity GetEntityWithMap(int mapId) {
    return Contexts::SharedInstance().core.EntityWith<&Map::value>(mapId);
}

CoreEntity SelectedMapEntity() {
    return GetEntityWithMap(Contexts::SharedInstance().core.Get<SelectedMap>().value);
}

bool IsPlayerHaveMapEntry(int mapId) {
    const auto* keys = GetEntityWithMap(mapId).Find<MapTransactionKeys>();
    return keys != nullptr &&
           EconomyServices::TransactionService().IsVirtualTransactionCostAvailable(keys->entryKey);
}

void WhenOnline(const std::function<void()>& step) {
    const CoreEntity check = Contexts::SharedInstance().core.Create<CheckingInternet>();
    const auto end = [check] {
        if (check) {
            check.Destroy();
        }
    };
    // The answer is for the place where the player asked. Any view that shows meanwhile means
    // that they have gone elsewhere, or been taken there, and the notice would be left over it.
    const auto watch = std::make_shared<Owner>();
    Navigation& navigation = Navigation::instance();
    navigation.onViewShown.Subscribe(*watch, [end](const ViewId&) { end(); });
    navigation.onSignal.Subscribe(*watch, [end](const StreamId& stream) {
        if (stream == kBack || stream == kBackButton) {
            end();
        }
    });
    AppLifeCycleService::instance().CheckInternetConnection([=](bool online) {
        watch->CancelAll();
        const bool ended = !check;
        end();
        if (ended || IsMatchUnderWay()) {
            return;
        }
        if (online) {
            step();
        } else {
            Contexts::SharedInstance().core.Raise<ShowNoInternet>();
        }
    });
}

}  // namespace zidu
