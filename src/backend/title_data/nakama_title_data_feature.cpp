/*
 * Does for the Nakama service what the other backend's title data feature does for its own: it
 * waits for the map, stores it as NakamaTitleData on the entity that holds Nakama, and lets
 * reactive systems apply it key by key. The component is the only link between the wait and the
 * systems, so none of them runs before the map has come. The online button is handled in a
 * separate late feature and through DisableGameObjectService.
 */
#include "backend/dovrek_nakama_service.h"
#include "backend/title_data/title_data_appliers.h"
#include "backend/title_data_features.h"
#include "services/market/build_info_utility.h"
#include "shell/components/backend.h"
#include "shell/disable_game_object_service.h"

namespace zidu {
namespace {

// The client's map, once it has one. It comes once a run, if ever; nothing here gives up on it.
Task WaitForTitleData(CoreContext& core) {
    // Both conditions are needed: the service can be missing when the wait starts, and it can
    // exist for a while without a map.
    co_await Until([] {
        const DovrekNakamaService* service = DovrekNakamaService::TryInstance();
        return service != nullptr && service->titleData.has_value();
    });
    // An entity that holds Nakama is reused, so the title data sits beside what is already there.
    CoreEntity backend = core.Holder<Nakama>();
    if (!backend) {
        backend = core.Set<Nakama>();
    }
    // The optional is read without a check because the wait ends only when it has a value.
    backend.Replace<NakamaTitleData>(*DovrekNakamaService::instance().titleData);
}

// Initialize only starts the coroutine and does not block; `core` is passed by reference and must
// live as long as the wait.
struct InitlizeNakamaTitleDataSystem : System {
    void Initialize() { engine.detached.Run(WaitForTitleData(core)); }
};

// One for each key: it acts once for each arrival of the map.
template <void (*Apply)(const TitleDataMap&)>
struct ApplyNakamaTitleDataSystem : ReactiveSystem<Added<NakamaTitleData>> {
    // An entity that has lost the map by the time the system runs is passed over.
    bool Filter(CoreEntity entity) { return entity.Has<NakamaTitleData>(); }
    void Execute(Batch) { Apply(core.Get<NakamaTitleData>().values); }
};

constexpr std::string_view kOnlineGame = "OnlineGame";

// The server closes the online game to one build by naming its version; every other build keeps
// the button.
void EnableOnlineButton(const TitleDataMap& values) {
    const auto found = values.find(std::string(kOnlineGame));
    // An absent or empty value leaves the button as it is, neither enabled nor disabled.
    if (found == values.end() || found->second.empty()) {
        return;
    }
    const auto online = ParseOnlineGame(found->second);
    if (!online) {
        Log::Warning("The title data's \"{}\" does not read, and is left unapplied", kOnlineGame);
        return;
    }
    const BuildInfo* build = BuildInfoUtility::Instance();
    auto& switches = DisableGameObjectService::instance();
    // All three conditions must hold to disable the button. If the value names version "2.0" with
    // `isEnable` false, build 2.0 is closed and build 2.1 is enabled; with `isEnable` true the
    // version does not matter.
    if (!online->isEnable && build != nullptr && online->version == build->Version) {
        switches.DisableGameobject(DisableNames::OnlineBtn);
    } else {
        switches.EnableGameobject(DisableNames::OnlineBtn);
    }
}

}  // namespace

Feature NakamaTitleDataFeature() {
    Feature titleData = Feature::Of<InitlizeNakamaTitleDataSystem>();
    titleData
        .AddRow<ApplyNakamaTitleDataSystem<UpdatePhotonSetting>>(
            "UpdatePhotonSettingWithNakamaTitleDataSystem")
        .AddRow<ApplyNakamaTitleDataSystem<UpdateDollarExchangeRate>>(
            "UpdateDollarExchangeRateNakamaTitleDataSystem")
        .AddRow<ApplyNakamaTitleDataSystem<UpdateVerifyPurchaseWithServer>>(
            "UpdateVerifyPurchaseWithServerNakamaTitleDataSystem")
        .AddRow<ApplyNakamaTitleDataSystem<CreateMarketPurchaseFee>>(
            "CreateMarketPurchaseFeeNakamaTitleDataSystem")
        .AddRow<ApplyNakamaTitleDataSystem<CreateBannerSetting>>(
            "CreateBannerSettingNakamaTitleDataSystem")
        .AddRow<ApplyNakamaTitleDataSystem<CreatePrizeTable>>(
            "CreatePrizeTableNakamaTitleDataSystem");
    return titleData;
}

Feature LateZiduNakamaFeature() {
    Feature late;
    late.AddRow<ApplyNakamaTitleDataSystem<EnableOnlineButton>>("EnableonlinebtnSystem");
    return late;
}

}  // namespace zidu
