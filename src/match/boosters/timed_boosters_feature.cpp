/*
 * Runs boosters that last for hours. Intake gives each new one an end time, queued behind others
 * of its kind, and keeps the latest end in the kind's MaxTime. Opening the booster screen compares
 * that with the clock and sets the selection and the timed flag. Expiry goes through the
 * TimedBooster entities, deletes items whose end has passed and marks their entities for removal.
 */
#include "match/boosters/boosters.h"
#include "shell/components/inventory_items.h"
#include "shell/components/timers.h"
#include "shell/services/economy_services.h"
#include "shell/time_utility.h"

namespace zidu {
namespace {

namespace Tag = CatalogKeys::Tag;
using CatalogKeys::MutableProperties::EndTime;
using CatalogKeys::StaticProperties::ActiveHour;

// An end time of zero marks a booster that was obtained but never given a start.
constexpr double kNotStarted = 0;

// One entity for each timed booster that runs, or waits for those before it.
struct TimedBooster : CoreComponent<> {
    economy::ItemPtr value;
};
struct DestroyBooster : CoreComponent<> {};

double EndOf(const economy::InventoryItem& item) {
    return item.GetMutableProperty(EndTime).AsDouble();
}

// The length comes from the item's definition in hours, and is converted to the seconds that end
// times use.
double RunLengthOf(const economy::InventoryItem& item) {
    const int hours = item.definition().GetStaticProperty(ActiveHour).AsInt();
    return static_cast<double>(TimeUtility::ConvertHoursToUnixTimestamp(hours));
}

// A new booster starts where the others of its kind end.
template <class Kind>
struct IntakeSystem : ReactiveSystem<Added<InventoryItem>> {
    bool Filter(Entity owned) {
        return owned.Get<Tags>().Has(Tag::Booster, Tag::Timer, Kind::kTag);
    }

    void Execute(Entity owned) {
        const economy::ItemPtr item = owned.Get<InventoryItem>().value;
        const double now = BoosterTime();
        const auto* others = core.Find<typename Kind::MaxTime>();
        // With now at 1000 and the others ending at 4600, a new one-hour booster ends at 8200. Had
        // the others ended at 500, it would count from now and end at 4600.
        const double coveredUntil = others != nullptr ? std::max(now, others->value) : now;
        if (EndOf(*item) == kNotStarted) {
            item->SetMutableProperty(EndTime, coveredUntil + RunLengthOf(*item));
        } else if (EndOf(*item) <= now) {
            // A stored booster that ran out while away gets no entity and leaves MaxTime alone.
            EconomyServices::InventoryService().DeleteItem(item);
            return;
        }
        // Stored boosters can arrive in any order, so the maximum keeps an earlier end from
        // replacing a later one.
        core.Replace<typename Kind::MaxTime>(std::max(coveredUntil, EndOf(*item)));
        core.Create<TimedBooster>(item);
    }
};

// What it finds holds for the coming match, even if the booster ends while the player chooses.
template <class Kind>
struct SelectionCheckSystem : ReactiveSystem<Added<ShowSelectBoosterView>> {
    void Execute(Batch) {
        const bool running = IsTimedBoosterRunning<Kind>(core);
        if (running) {
            // Only ever raised here: without a running booster, the player's own choice of a
            // counted one stays.
            core.Raise<typename Kind::Selected>();
        }
        // Written either way, so that the flag of an earlier match does not linger.
        core.SetFlag<typename Kind::Timed>(running);
    }
};

template <class Kind>
struct ExpirySystem : ReactiveSystem<Added<DeltaTime>> {
    void Execute(Batch) {
        for (const CoreEntity booster : core.With<TimedBooster>()) {
            const economy::ItemPtr& item = booster.Get<TimedBooster>().value;
            // Discarded items are skipped, so none is deleted twice. The strict comparison agrees
            // with IsTimedBoosterRunning: in the very second of its end, a booster still runs.
            if (!item->hasBeenDiscarded() && item->definition().HasTag(Kind::kTag) &&
                EndOf(*item) < BoosterTime()) {
                // Only marked here, since destroying the entity would change the group being
                // looped over. DestroyBoosterSystem, added after both expiry checks, removes it.
                booster.Raise<DestroyBooster>();
                EconomyServices::InventoryService().DeleteItem(item);
            }
        }
    }
};

struct DestroyBoosterSystem : ReactiveSystem<Added<DestroyBooster>> {
    void Execute(Entity booster) { booster.Destroy(); }
};

}  // namespace

double BoosterTime() {
    return static_cast<double>(
        TimeUtility::DateTimeToUnixTimestamp(Engine::Current().clock.UtcNow()));
}

Feature TimedBoosterIntakeFeature() {
    Feature intake;
    intake.AddRow<IntakeSystem<XpBooster>>("CreateCoreXpTimeyBoosterInventoryEntitiesSystem");
    intake.AddRow<IntakeSystem<TrophyBooster>>(
        "CreateCoreTrophyTimeyBoosterInventoryEntitiesSystem");
    return intake;
}

Feature BoostersFeature() {
    Feature boosters;
    boosters.AddRow<SelectionCheckSystem<XpBooster>>("CheckXpBoosterPerHourIsActiveOrNotSystem")
        .AddRow<SelectionCheckSystem<TrophyBooster>>("CheckTrophyBoosterPerHourIsActiveOrNotSystem")
        .AddRow<ExpirySystem<TrophyBooster>>("CheckTrophyBoostersEndTimeSystem")
        .AddRow<ExpirySystem<XpBooster>>("CheckXpBoostersEndTimeSystem")
        .Add<DestroyBoosterSystem>();
    return boosters;
}

}  // namespace zidu
