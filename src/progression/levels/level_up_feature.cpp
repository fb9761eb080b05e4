/*
 * Turns the xp balance into a total, a level and the progress within it. Loading and later changes
 * both end in LumTotalXp, and the other two systems react to that alone. The currency service
 * holds the real balance, so a correction is made there and travels back the same way.
 */
#include "progression/levels/level_up_service.h"
#include "progression/progression_features.h"
#include "shell/catalog_keys.h"
#include "shell/components/currencies.h"
#include "shell/components/levels.h"
#include "shell/saturate.h"
#include "shell/services/economy_services.h"

namespace zidu {
namespace {

using CatalogKeys::Currencies::xp;

struct LoadXpSystem : ReactiveSystem<Added<EconomyCurrency>> {
    bool Filter(Entity currency) { return currency.Get<EconomyCurrency>().name == xp; }
    void Execute(Batch) {
        // The balance is narrowed to int by saturation, so a huge one stays at the limit instead
        // of wrapping round.
        core.Replace<LumTotalXp>(
            SaturateToInt(EconomyServices::CurrencyService().GetCurrencyBalance(xp)));
    }
};

struct XpChangesSystem : ReactiveSystem<Added<EconomyCurrencyBalanceChanged>> {
    void Execute(Entity entity) {
        if (const auto& change = entity.Get<EconomyCurrencyBalanceChanged>();
            change.currency->key == xp) {
            core.Replace<LumTotalXp>(SaturateToInt(change.currentBalance));
        }
    }
};

struct CalculateLevelSystem : ReactiveSystem<Added<LumTotalXp>> {
    void Execute(Batch) {
        const auto [level, inLevelXp] =
            CalculateLevel(LevelUpService::instance().levelsMaxXp, core.Get<LumTotalXp>().value);
        // Replaced before the level, so the progress already belongs to the new level when
        // LumLevel changes.
        core.Replace<LumInLevelXp>(inLevelXp);
        core.Replace<LumLevel>(level);
    }
};

struct PlayerReachToMaxXpSystem : ReactiveSystem<Added<LumTotalXp>> {
    void Execute(Batch) {
        const int total = core.Get<LumTotalXp>().value;
        const int cap = LevelUpService::instance().GetGameMaxXp();
        // With a cap of 1000, a total of 1100 sets the balance to 1000, and the flag goes up on
        // the next pass. A total below the cap clears it.
        if (total > cap) {
            // This change comes back as the total, which then sets the flag.
            EconomyServices::CurrencyService().SetCurrencyBalance(xp, cap);
        } else {
            core.SetFlag<LumReachToMaxXp>(total == cap);
        }
    }
};

}  // namespace

Feature LevelUpFeature() {
    return Feature::Of<LoadXpSystem, XpChangesSystem, CalculateLevelSystem,
                       PlayerReachToMaxXpSystem>();
}

}  // namespace zidu
