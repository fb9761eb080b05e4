/*
 * Maps the ad unit settings to and from JSON, loads them through ConfigAssets, and finds a
 * placement's unit in one of the loaded lists.
 */
#include "monetisation/ads/ad_unit_config.h"

#include "shell/config/package_config.h"

namespace zidu {

// The JSON library reads an unknown text as the first pair, so a misspelt position becomes Top,
// while a missing key keeps the struct's default, Bottom.
NLOHMANN_JSON_SERIALIZE_ENUM(BannerPosition,
                             {{BannerPosition::Top, "Top"}, {BannerPosition::Bottom, "Bottom"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(KeyValuePlacement, placement, unitCode)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(
    AdUnitConfig, rewardedAdUnitIdsAndroid, interstitialAdUnitIdsAndroid,
    rewardedinterstitialAdUnitIdsAndroid, appOpenAdUnitIdsAndroid, bannerAdUnitIdsAndroid,
    rewardedAdUnitIdsIos, interstitialAdUnitIdsIos, rewardedinterstitialAdUnitIdsIos,
    appOpenAdUnitIdsIos, bannerAdUnitIdsIos, bannerAdPosition)

AdUnitConfig AdUnitConfig::Load() {
    return ConfigAssets::LoadOrCreate<AdUnitConfig>("AdUnitConfig").value_or(AdUnitConfig{});
}

std::string UnitOf(const std::vector<KeyValuePlacement>& list, AdPlacementEnum placement) {
    for (const auto& entry : list) {
        if (entry.placement == placement) {
            return entry.unitCode;
        }
    }
    return {};
}

}  // namespace zidu
