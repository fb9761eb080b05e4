/*
 * Runs the daily gift as a chain of systems that react to components. Activation loads the saved
 * state and then restores or starts two timers, one for the gift day and one for the streak. A
 * pick grants the reward, extends the streak and pushes its timer back, while a finished timer
 * renews the offer or clears the streak. The claimed flag and the streak are saved whenever they
 * are replaced, so a system has only to replace the component.
 */
#include "economy/timers/timer_builder.h"
#include "platform/ui/navigation.h"
#include "progression/daily_gift/card_game_daily_gift_service.h"
#include "progression/daily_gift/daily_gift_components.h"
#include "progression/daily_gift/gift_board.h"
#include "progression/progression_features.h"
#include "shell/catalog_keys.h"
#include "shell/components/launch.h"
#include "shell/components/levels.h"
#include "shell/components/persistent_timers.h"
#include "shell/components/transactions.h"
#include "shell/components/ui.h"
#include "shell/services/economy_services.h"
#include "shell/stored_text.h"
#include "shell/ui_signals.h"

namespace zidu {
namespace {

namespace CardGameDailyGiftLocalSetting {
constexpr SaveKey Claimed{"CGDG2"};
constexpr SaveKey Active{"CGDG3"};
constexpr SaveKey Streak{"CGDG4"};
}  // namespace CardGameDailyGiftLocalSetting
namespace Keys = CardGameDailyGiftLocalSetting;

// It ends at the next reset, and the streak's a day later.
constexpr std::string_view kDailyTimer = "CardGameDailyTimer";
constexpr std::string_view kStreakTimer = "CardGameDailyLoseStreakTimer";

constexpr auto kDay = CardGameDailyGiftService::kDay;

CardGameDailyGiftService& Gift() { return CardGameDailyGiftService::instance(); }

template <class T>
T Load(SaveKey key) {
    // A key that was never saved yields the stored form of T{}, so a first launch reads false or 0
    // without the warning. Text that cannot be read gives the same value, but is logged.
    const std::string text = EconomyServices::Saves().GetString(key, ToStoredText(T{}));
    const auto value = FromStoredText<T>(text);
    if (!value) {
        Log::Warning("The saved value \"{}\" cannot be read: {}", key.text(), text);
    }
    return value.value_or(T{});
}

// Restores a saved timer. One that was lost ends at once, and is armed anew.
EconomyTimerBuilder Fetch(std::string_view id) {
    return EconomyServices::TimerService().GetTimer(id, 0, true);
}

void ShowTimersInPopup() {
    // With the popup closed there is nothing to attach, and the timers run on without a view.
    if (const CardGameDailyGiftInnerService* popup = Gift().popup) {
        Fetch(kDailyTimer).AddView(popup->timer());
        Fetch(kStreakTimer).AddView(popup->streakTimer());
    }
}

void Arm(std::string_view id, Seconds duration) {
    // The old timer must go first, since asking for an id is also how a running timer is fetched.
    // The popup's views are then attached anew, as they were showing the one destroyed here.
    EconomyServices::TimerService().DestroyTimer(id);
    EconomyServices::TimerService().GetTimer(id, duration.count(), true);
    ShowTimersInPopup();
}

// Begins a gift day. The timer and the reminder get the same duration, so the reminder falls due
// when the following gift is ready.
void OfferGift(CoreContext& core, std::chrono::seconds untilReset) {
    Arm(kDailyTimer, untilReset);
    core.Replace<CardGameDailyGiftClaimed>(false);
    Gift().SetNotification(untilReset);
}

struct ActiveCardGameDailyGiftSystem : ReactiveSystem<Added<LumLevel>> {
    void Execute(Entity level) {
        Gift().RequestToActiveCardGameDailyGift();
        // LumLevel counts from 0 and the gift's level from 1, so a new player's 0 becomes 1.
        Gift().SetLevel(level.Get<LumLevel>().value + 1);
    }
};

// A gift that was activated in an earlier session comes back at launch, without waiting for
// LumLevel.
struct LoadCardGameDailyGiftActivePrefsSystem : ReactiveSystem<Added<GameLaunched>> {
    void Execute(Batch) {
        if (Load<bool>(Keys::Active)) {
            Gift().RequestToActiveCardGameDailyGift();
        }
    }
};

using OnGiftActivated = ReactiveSystem<Added<ActiveCardGameDailyGift>>;

struct LoadCardGameDailyGiftClaimedPrefsSystem : OnGiftActivated {
    void Execute(Batch) { core.Replace<CardGameDailyGiftClaimed>(Load<bool>(Keys::Claimed)); }
};

struct LoadCardGameDailyStreakPrefsSystem : OnGiftActivated {
    void Execute(Batch) {
        // The saved number is held to the range the rest relies on: 9 becomes 7 and -1 becomes 0.
        core.Replace<CardGameDailyStreak>(
            std::clamp(Load<int>(Keys::Streak), 0, CardGameDailyStreak::kLongest));
    }
};

// The popup sees to it that there is one pick a day.
struct SelectCardGameDailyRewardSystem : ReactiveSystem<Added<SelectedCardGameDailyReward>> {
    // The level bonus is paid as coins of its own, next to the card's transaction. The popup adds
    // the two up only for display, so a change to one of these grants has to be matched there.
    void Execute(Entity pick) {
        core.Replace<CardGameDailyGiftClaimed>(true);
        // A full streak is not replaced, so picks after the seventh day neither raise it nor
        // notify those who watch it.
        if (const int streak = core.Get<CardGameDailyStreak>().value;
            streak < CardGameDailyStreak::kLongest) {
            core.Replace<CardGameDailyStreak>(streak + 1);
        }
        EconomyServices::CurrencyService().IncreaseCurrencyBalance(CatalogKeys::Currencies::coin,
                                                                   Gift().LevelBonus());
        EconomyServices::TransactionService().PurchaseTransaction(
            pick.Get<SelectedCardGameDailyReward>().transactionValue);
        // The streak has to outlast the whole next gift day. A pick 5 hours before the reset sets
        // 29 hours: 5 to the end of this day, and 24 in which to make the next pick.
        Arm(kStreakTimer, Gift().UntilNextReset() + kDay);
        Gift().SetNotification(Gift().UntilNextReset());
    }
};

struct CreateCardGameDailyGiftSystem : OnGiftActivated {
    void Execute(Batch) {
        // A known daily timer means that a gift day was begun before, so both timers are fetched
        // and the loaded claim stands. If the streak's timer alone was lost, it finishes at once
        // and its restart system below sets it up again.
        if (EconomyServices::TimerService().HasTimer(kDailyTimer)) {
            Fetch(kDailyTimer);
            Fetch(kStreakTimer);
            return;
        }
        // The very first gift day lasts only until the next reset, so it may be shorter than 24
        // hours.
        OfferGift(core, Gift().UntilNextReset());
        Arm(kStreakTimer, Gift().UntilNextReset() + kDay);
    }
};

// The id is taken by reference to a constant, because std::string_view is not portably usable as a
// template argument by value. Each timer thereby gets its own base class with the filter built in.
template <const std::string_view& kTimer>
struct OnTimerFinished : ReactiveSystem<Added<EconomyTimerFinished>> {
    bool Filter(Entity timer) {
        // A pick earlier in this frame may have put a new timer in its place.
        return timer.Get<EconomyTimerFinished>().timerId == kTimer &&
               !timer.Has<EconomyDestroyed>();
    }
};

struct RestartCardGameDailyGiftTimerSystem : OnTimerFinished<kDailyTimer> {
    // Measured from now and not from when the timer ran out. A player who comes back 3 hours after
    // the reset gets a day of 21 hours, and the resets keep their time of day.
    void Execute(Batch) { OfferGift(core, Gift().UntilNextReset()); }
};

struct RestartCardGameDailyGiftStreakTimerSystem : OnTimerFinished<kStreakTimer> {
    void Execute(Batch) {
        // Reached when a whole gift day went by without a pick. The timer is armed again even
        // though the streak is now 0; a pick would move it anyway.
        core.Replace<CardGameDailyStreak>(0);
        Arm(kStreakTimer, Gift().UntilNextReset() + kDay);
    }
};

struct ShowCardGameDailyGiftSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity entity) {
        // The activation is tested before the claimed flag is read, since the systems that run on
        // activation are what first put that flag there.
        const UiVisibleView& view = entity.Get<UiVisibleView>();
        // It never covers another popup, such as the offer to rejoin a match.
        return view.viewName == Gift().config.mainView && core.Has<ActiveCardGameDailyGift>() &&
               !core.Get<CardGameDailyGiftClaimed>().value &&
               Navigation::instance().IsTopmost({view.viewCategory, view.viewName});
    }
    void Execute(Batch) { SendSignal(Signals::ShowCardDailyGift); }
};

struct CardGameCreateRewardsSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) {
        // Execute uses the popup without a test of its own, so the view's name alone is not
        // enough.
        return view.Get<UiVisibleView>().viewName == "CardDailyGift" && Gift().popup;
    }
    void Execute(Batch) {
        // The streak counts the picks already made: 3 leads to Day4, while 6 and 7 both lead to
        // Day7, the last set.
        const int today =
            std::min(core.Get<CardGameDailyStreak>().value + 1, CardGameDailyStreak::kLongest);
        core.Replace<CardGameDailyGiftToday>(today);

        const std::string dayTag = fmt::format("Day{}", today);
        std::vector<const economy::BaseTransaction*> gifts;
        for (const FoundationEntity entity : foundation.With<Transaction, Tags>()) {
            if (entity.Get<Tags>().Has(CatalogKeys::Tag::CardDailyGift, dayTag)) {
                gifts.push_back(entity.Get<Transaction>().values);
            }
        }
        // The day is set before the cards are filled, and the timers are attached last, because
        // Arm could not reach this popup's views before it existed.
        Gift().popup->Fill(gifts);
        ShowTimersInPopup();
    }
};

struct SetCardGameDailyGiftActivePreferencesSystem : OnGiftActivated {
    // There is no counterpart that saves false, because an activated gift stays active.
    void Execute(Batch) { EconomyServices::Saves().SetString(Keys::Active, "true"); }
};

// Serves any component with a `value` that fmt can print: true is saved as "true" and a streak of
// 3 as "3". Loading replaces the component too, so a value that was just read is written back,
// after the clamp in the streak's case.
template <class Saved, const SaveKey& kKey>
struct SetGiftPreferencesSystem : ReactiveSystem<Added<Saved>> {
    void Execute(CoreEntity entity) {
        // In lower case, unlike the local settings' booleans.
        EconomyServices::Saves().SetString(kKey, fmt::format("{}", entity.Get<Saved>().value));
    }
};

}  // namespace

Feature LevelUnlocksFeature() { return Feature::Of<ActiveCardGameDailyGiftSystem>(); }

Feature CardGameDailyGiftFeature() {
    // The two loads that run on activation are listed before the system that creates the timers.
    // In the other order, the saved claim could overwrite the false that a fresh offer has just
    // set. The pick likewise comes before the timers' restarts, which is what their filter counts
    // on.
    return Feature::Of<LoadCardGameDailyGiftActivePrefsSystem,
                       LoadCardGameDailyGiftClaimedPrefsSystem, LoadCardGameDailyStreakPrefsSystem,
                       SelectCardGameDailyRewardSystem, CreateCardGameDailyGiftSystem,
                       RestartCardGameDailyGiftTimerSystem,
                       RestartCardGameDailyGiftStreakTimerSystem, ShowCardGameDailyGiftSystem,
                       CardGameCreateRewardsSystem, SetCardGameDailyGiftActivePreferencesSystem,
                       SetGiftPreferencesSystem<CardGameDailyGiftClaimed, Keys::Claimed>,
                       SetGiftPreferencesSystem<CardGameDailyStreak, Keys::Streak>>();
}

}  // namespace zidu
