/*
 * Carries the backend's title data from the client into the core world and applies it there. A
 * detached coroutine waits for the map and puts it on the entity that holds BackendEntity; adding
 * that component wakes the reactive systems, each of which hands the whole map to one function.
 * The early feature holds the wait and the shared appliers, the late one only the switch for the
 * online button. Both react to the same component, so neither calls the other.
 */
#include "backend/game_backend.h"
#include "backend/title_data/title_data_appliers.h"
#include "backend/title_data_features.h"
#include "services/market/build_info_utility.h"
#include "shell/components/backend.h"
#include "shell/disable_view_service.h"

namespace zidu {
namespace {

// The client's map, once it has one. It comes once a run, if ever; nothing here gives up on it.
Task WaitForTitleData(CoreContext& core) {
    // The service itself may not exist yet, so each check asks for the instance before it looks at
    // the map.
    co_await Until([] {
        const GameBackend* service = GameBackend::TryInstance();
        return service != nullptr && service->titleData.has_value();
    });
    // The map joins the entity that already holds BackendEntity; one is made here only if there is
    // none.
    CoreEntity backend = core.Holder<BackendEntity>();
    if (!backend) {
        backend = core.Set<BackendEntity>();
    }
    backend.Replace<BackendTitleData>(*GameBackend::instance().titleData);
}

// The wait runs under `engine.detached`, not under this system, and keeps a reference to `core`,
// which has to outlive it.
struct InitializeBackendTitleDataSystem : System {
    void Initialize() { engine.detached.Run(WaitForTitleData(core)); }
};

// One for each key: it acts once for each arrival of the map.
template <void (*Apply)(const TitleDataMap&)>
struct ApplyBackendTitleDataSystem : ReactiveSystem<Added<BackendTitleData>> {
    bool Filter(CoreEntity entity) { return entity.Has<BackendTitleData>(); }
    // The batch is not looked at: the map comes from the context, so one run makes one call.
    void Execute(Batch) { Apply(core.Get<BackendTitleData>().values); }
};

constexpr std::string_view kOnlineGame = "OnlineGame";

// The server closes the online game to one build by naming its version; every other build keeps
// the button.
void EnableOnlineButton(const TitleDataMap& values) {
    const auto found = values.find(std::string(kOnlineGame));
    if (found == values.end() || found->second.empty()) {
        return;
    }
    const auto online = ParseOnlineGame(found->second);
    if (!online) {
        Log::Warning("The title data's \"{}\" does not read, and is left unapplied", kOnlineGame);
        return;
    }
    const BuildInfo* build = BuildInfoUtility::Instance();
    auto& switches = DisableViewService::instance();
    // With {"isEnable": false, "version": "1.2"}, build 1.2 loses the button and build 1.3 has it
    // enabled. Without build info there is nothing to compare, and the button is enabled too.
    if (!online->isEnable && build != nullptr && online->version == build->Version) {
        switches.DisableView(DisableNames::OnlineBtn);
    } else {
        switches.EnableView(DisableNames::OnlineBtn);
    }
}

}  // namespace

Feature BackendTitleDataFeature() {
    Feature titleData = Feature::Of<InitializeBackendTitleDataSystem>();
    titleData
        .AddRow<ApplyBackendTitleDataSystem<UpdateRoomServerSetting>>(
            "UpdateRoomServerSettingWithBackendTitleDataSystem")
        .AddRow<ApplyBackendTitleDataSystem<UpdateDollarExchangeRate>>(
            "UpdateDollarExchangeRateBackendTitleDataSystem")
        .AddRow<ApplyBackendTitleDataSystem<UpdateVerifyPurchaseWithServer>>(
            "UpdateVerifyPurchaseWithServerBackendTitleDataSystem")
        .AddRow<ApplyBackendTitleDataSystem<CreateMarketPurchaseFee>>(
            "CreateMarketPurchaseFeeBackendTitleDataSystem")
        .AddRow<ApplyBackendTitleDataSystem<CreateBannerSetting>>(
            "CreateBannerSettingBackendTitleDataSystem")
        .AddRow<ApplyBackendTitleDataSystem<CreatePrizeTable>>(
            "CreatePrizeTableBackendTitleDataSystem");
    return titleData;
}

// Needs the early feature as well: the wait that adds BackendTitleData is started only there.
Feature LateZiduBackendFeature() {
    Feature late;
    late.AddRow<ApplyBackendTitleDataSystem<EnableOnlineButton>>("EnableonlinebtnSystem");
    return late;
}

}  // namespace zidu
