#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"
#include "backend/title_data/title_data_appliers.h"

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
        .AddRow<ApplyLegacyTitleDataSystem<CreatePrizeTable>>("CreatePrizeTableTitleDataSystem");
    return titleData;
}

}  // namespace zidu::legacy
