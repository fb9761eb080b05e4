#pragma once

#include "platform/economy/inventory.h"
#include "shell/catalog_keys.h"
#include "shell/components/boosters.h"
#include "shell/systems.h"

namespace zidu {

// The offers of the booster screen.
struct BeforeGameXpBoosterByAd : CoreComponent<Unique, AnyAdded> {
    const economy::VirtualTransaction* value = nullptr;
};
struct BeforeGameXpBoosterByGem : CoreComponent<Unique, AnyAdded> {
    const economy::VirtualTransaction* value = nullptr;
};
struct BeforeGameTrophyBoosterByAd : CoreComponent<Unique, AnyAdded> {
    const economy::VirtualTransaction* value = nullptr;
};
struct BeforeGameTrophyBoosterByGem : CoreComponent<Unique, AnyAdded> {
    const economy::VirtualTransaction* value = nullptr;
};

// When the last timed booster of the kind ends, in Unix seconds. It only grows.
struct XpTimedBoosterMaxTime : CoreComponent<Unique> {
    double value = 0;
};
struct TrophyTimedBoosterMaxTime : CoreComponent<Unique> {
    double value = 0;
};

// Doubles the experience of a win.
struct XpBooster {
    static constexpr auto kTag = CatalogKeys::Tag::xp;
    static constexpr auto kCountedItem = CatalogKeys::Items::booster_Xp;
    static constexpr auto kUse = CatalogKeys::Transactions::useXpBooster;
    using Selected = XpBoosterSelected;
    using Timed = XpBoosterIsActiveInTimeMode;
    using MaxTime = XpTimedBoosterMaxTime;
    using AdOffer = BeforeGameXpBoosterByAd;
    using PaidOffer = BeforeGameXpBoosterByGem;
};

// A defeat costs no trophies.
struct TrophyBooster {
    static constexpr auto kTag = CatalogKeys::Tag::Trophy;
    static constexpr auto kCountedItem = CatalogKeys::Items::booster_Trophy;
    static constexpr auto kUse = CatalogKeys::Transactions::useTrophyBooster;
    using Selected = TrophyBoosterSelected;
    using Timed = TrophyBoosterIsActiveInTimeMode;
    using MaxTime = TrophyTimedBoosterMaxTime;
    using AdOffer = BeforeGameTrophyBoosterByAd;
    using PaidOffer = BeforeGameTrophyBoosterByGem;
};

// The time in which timed boosters are reckoned: whole Unix seconds.
double BoosterTime();

template <class Kind>
bool IsTimedBoosterRunning(CoreContext& core) {
    const auto* end = core.Find<typename Kind::MaxTime>();
    return end != nullptr && end->value >= BoosterTime();
}

// The counted boosters that the player has of the item with that key.
int BoosterCount(std::string_view key);

Feature BeforeGameBoostersFeature();
// Starts the timed boosters that were bought, and takes up those that were stored.
Feature TimedBoosterIntakeFeature();
// Selects the timed boosters that run, and ends those that have run out.
Feature BoostersFeature();

// Spends the selected boosters on a match.
Feature UseBoostersFeature();
// Takes what was spent off the counts.
Feature BoosterUseCountFeature();

}  // namespace zidu
