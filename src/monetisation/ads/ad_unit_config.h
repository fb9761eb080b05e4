#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/services/ad_controller.h"

namespace zidu {

NLOHMANN_JSON_SERIALIZE_ENUM(AdPlacementEnum, {{AdPlacementEnum::defaultAd, "defaultAd"}})

struct KeyValuePlacement {
    AdPlacementEnum placement = AdPlacementEnum::defaultAd;
    std::string unitCode;
};

enum class BannerPosition { Top, Bottom };

// The ads network's unit of each format and placement. The lists for the other mobile platform
// are kept, and never read.
struct AdUnitConfig {
    std::vector<KeyValuePlacement> rewardedAdUnitIdsAndroid;
    std::vector<KeyValuePlacement> interstitialAdUnitIdsAndroid;
    std::vector<KeyValuePlacement> rewardedinterstitialAdUnitIdsAndroid;
    std::vector<KeyValuePlacement> appOpenAdUnitIdsAndroid;
    std::vector<KeyValuePlacement> bannerAdUnitIdsAndroid;
    std::vector<KeyValuePlacement> rewardedAdUnitIdsIos;
    std::vector<KeyValuePlacement> interstitialAdUnitIdsIos;
    std::vector<KeyValuePlacement> rewardedinterstitialAdUnitIdsIos;
    std::vector<KeyValuePlacement> appOpenAdUnitIdsIos;
    std::vector<KeyValuePlacement> bannerAdUnitIdsIos;
    BannerPosition bannerAdPosition = BannerPosition::Bottom;

    static AdUnitConfig Load();
};

// The first entry of the placement; an empty unit, which no network fills, when it has none.
std::string UnitOf(const std::vector<KeyValuePlacement>& list, AdPlacementEnum placement);

}  // namespace zidu
