#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"
#include "backend/update/current_game_version.h"

namespace zidu::legacy {
namespace {

namespace LegacyStatisticsKey {
inline constexpr std::string_view AppVersion = "AppVersion";
}

// The title data of the sign-in brings the rules.
struct LoadRemoteGameVersionWithLegacySystem : ReactiveSystem<Added<LegacyTitleData>> {
    bool Filter(CoreEntity entity) { return entity.Has<LegacyTitleData>(); }
    void Execute(Batch) { ApplyServerUpdateRules(Account(core).Get<LegacyTitleData>().value); }
};

// Tells the server the build number once a run, unless it knows it already.
struct SendAppVersionStatisticsSystem : ReactiveSystem<Added<LegacyAuthenticate>> {
    bool isAppVersionStatisticUpdate = false;

    bool Filter(CoreEntity entity) {
        return entity.Has<LegacyAuthenticate, PlayerStatistics>() && !isAppVersionStatisticUpdate;
    }
    void Execute(Batch) {
        const CurrentGameVersion* build = core.Find<CurrentGameVersion>();
        if (build == nullptr) {
            return;
        }
        const auto& statistics = Account(core).Get<PlayerStatistics>().value;
        const auto known =
            std::find_if(statistics.begin(), statistics.end(), [](const auto& value) {
                return value.statisticName == LegacyStatisticsKey::AppVersion;
            });
        if (known != statistics.end() && known->value == build->buildId) {
            return;
        }
        UpdatePlayerStatisticsRequest request;
        request.statistics.push_back(
            {std::string(LegacyStatisticsKey::AppVersion), build->buildId});
        core.Create<RequestUpdatePlayerStatistics>(std::move(request))
            .Raise<InstantUpdatePlayerStatistics>();
        isAppVersionStatisticUpdate = true;
    }
};

}  // namespace

Feature ForceOptionalUpdateFeature() {
    return Feature::Of<CreateCurrentGameVersionSystem, LoadLastRemoteGameVersionPrefsSystem,
                       LoadRemoteGameVersionWithLegacySystem, SendAppVersionStatisticsSystem>();
}

}  // namespace zidu::legacy
