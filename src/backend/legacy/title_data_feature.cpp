#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"
#include "backend/title_data/title_data_appliers.h"

namespace zidu::legacy {
namespace {

// One for each key; each reads the account's map, once for each time it is set.
template <void (*Apply)(const TitleDataMap&)>
struct ApplyPlayfabTitleDataSystem : ReactiveSystem<Added<PlayfabTitleData>> {
    bool Filter(CoreEntity entity) { return entity.Has<PlayfabTitleData>(); }
    void Execute(typename ApplyPlayfabTitleDataSystem::Batch) {
        Apply(Account(this->core).template Get<PlayfabTitleData>().value);
    }
};

}  // namespace

Feature PlayfabTitleDataFeature() {
    Feature titleData;
    titleData
        .AddRow<ApplyPlayfabTitleDataSystem<UpdatePhotonSetting>>(
            "UpdatePhotonSettingWithTitleDataSystem")
        .AddRow<ApplyPlayfabTitleDataSystem<UpdateDollarExchangeRate>>(
            "UpdateDollarExchangeRateTitleDataSystem")
        .AddRow<ApplyPlayfabTitleDataSystem<UpdateVerifyPurchaseWithServer>>(
            "UpdateVerifyPurchaseWithServerTitleDataSystem")
        .AddRow<ApplyPlayfabTitleDataSystem<CreateMarketPurchaseFee>>(
            "CreateMarketPurchaseFeeTitleDataSystem")
        .AddRow<ApplyPlayfabTitleDataSystem<CreateBannerSetting>>(
            "CreateBannerSettingTitleDataSystem")
        .AddRow<ApplyPlayfabTitleDataSystem<CreatePrizeTable>>("CreatePrizeTableTitleDataSystem");
    return titleData;
}

}  // namespace zidu::legacy
