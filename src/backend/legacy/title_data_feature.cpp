#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"
#include "backend/title_data/title_data_appliers.h"
#include "shell/services/ad_controller.h"
#include "shell/zidu_app.h"

namespace zidu::legacy {
namespace {

// One for each key; each reads the account's map, once for each time it is set.
template <void (*Apply)(const TitleDataMap&)>
struct ApplyLegacyTitleDataSystem : ReactiveSystem<Added<LegacyTitleData>> {
    bool Filter(CoreEntity entity) { return entity.Has<LegacyTitleData>(); }
    void Execute(typename ApplyLegacyTitleDataSystem::Batch) {
        Apply(Account(this->core).template Get<LegacyTitleData>().value);
    }
};

void UpdateHouseAds(const TitleDataMap& titleData) {
    auto* houseAds = ZiduApp::Services().Get<IHouseAdService>();
    if (const auto found = titleData.find("HouseAdData");
        houseAds != nullptr && found != titleData.end()) {
        houseAds->TakeConfig(found->second);
    }
}

}  // namespace

Feature LegacyTitleDataFeature() {
    Feature titleData;
    titleData
        .AddRow<ApplyLegacyTitleDataSystem<UpdateRoomServerSetting>>(
            "UpdateRoomServerSettingWithTitleDataSystem")
        .AddRow<ApplyLegacyTitleDataSystem<UpdateDollarExchangeRate>>(
            "UpdateDollarExchangeRateTitleDataSystem")
        .AddRow<ApplyLegacyTitleDataSystem<UpdateVerifyPurchaseWithServer>>(
            "UpdateVerifyPurchaseWithServerTitleDataSystem")
        .AddRow<ApplyLegacyTitleDataSystem<CreateMarketPurchaseFee>>(
            "CreateMarketPurchaseFeeTitleDataSystem")
        .AddRow<ApplyLegacyTitleDataSystem<CreateBannerSetting>>(
            "CreateBannerSettingTitleDataSystem")
        .AddRow<ApplyLegacyTitleDataSystem<CreatePrizeTable>>("CreatePrizeTableTitleDataSystem")
        .AddRow<ApplyLegacyTitleDataSystem<UpdateHouseAds>>("UpdateHouseAdsTitleDataSystem");
    return titleData;
}

}  // namespace zidu::legacy
