/*
 * Fills the core world from the save service, for the most part when GameLaunched appears. Each
 * Loader row reads its components through their kSetting entries and puts them into the core. The
 * profile counters get their first value at launch too, while the bot level waits for the start of
 * a resumed offline game.
 */
#include "services/services_features.h"
#include "services/settings/stored_settings.h"
#include "shell/components/bots.h"
#include "shell/components/launch.h"

namespace zidu {
namespace {

using namespace settings;

template <class... Cs>
struct Loader : ReactiveSystem<Added<GameLaunched>> {
    void Execute(Batch) { (Load<Cs>(), ...); }

    template <class C>
    void Load() {
        // An empty struct is a flag, which is either present or absent, so it is read as a bool.
        // Any other component is read as the type of its single field; if neither the saved text
        // nor the fallback yields a value, the component is left as it was.
        if constexpr (std::is_empty_v<C>) {
            core.SetFlag<C>(Read<bool>(kSetting<C>).value_or(false));
        } else if (auto value = Read<std::decay_t<decltype(FieldOf(C{}))>>(kSetting<C>)) {
            core.Replace<C>(std::move(*value));
        }
    }
};

struct SetPlayerChangesProfileForFirstTimeSystem : ReactiveSystem<Added<GameLaunched>> {
    void Execute(Batch) {
        for (const SaveKey counter :
             {Keys::Nickname_Change_Counter, Keys::Avatar_Change_Counter,
              Keys::Avatar_Border_Change_Counter, Keys::Back_Card_Change_Counter}) {
            // Only a missing counter is set to 0, so the counts of earlier launches survive.
            if (!EconomyServices::Saves().HasKey(counter)) {
                Write(counter, 0);
            }
        }
    }
};

struct GetBotLevelPreferencesSystem : ReactiveSystem<Added<Start>> {
    // A game that is not resumed, or not offline, keeps the bot flags it has.
    bool Filter(Entity) { return game.Has<ReconnectGame>() && core.Has<OfflineGame>(); }
    void Execute(Batch) {
        // The default fallback "0" parses, so there is a value to dereference even when nothing is
        // stored. That 0 fails the range check and leaves the flags alone, whereas a 2 sets
        // BotLevel2 and clears the other two.
        if (const int level = *Read<int>({Keys::BotLevel}); level >= 1 && level <= 3) {
            core.SetFlag<BotLevel1>(level == 1);
            core.SetFlag<BotLevel2>(level == 2);
            core.SetFlag<BotLevel3>(level == 3);
        }
    }
};

}  // namespace

Feature LoadFromPrefsFeature() {
    Feature feature;
    feature.Add<SetPlayerChangesProfileForFirstTimeSystem>();
    // Rows made from the Loader template are told apart by the names given here.
    feature.AddRow<Loader<NickName>>("GetNickNamePreferencesSystem");
    feature.AddRow<Loader<SelectedMap>>("GetSelectedMapPreferencesSystem");
    feature.Add<GetBotLevelPreferencesSystem>();
    feature.AddRow<Loader<TotalGames, TotalGameOnline, TotalGameOffline, TotalGameFakeOnline>>(
        "GetTotalGamesPrefsSystem");
    feature.AddRow<Loader<GameWon>>("GetGameWonPrefsSystem");
    feature.AddRow<Loader<GameLoss>>("GetGameLossPrefsSystem");
    feature.AddRow<Loader<WinRatio>>("GetWinRatioPrefsSystem");
    feature.AddRow<Loader<LongestStreak>>("GetLongestStreakPrefsSystem");
    feature.AddRow<Loader<CurrentStreak>>("GetCurrentStreakPrefsSystem");
    feature.AddRow<Loader<BestWinStreakOnline, CurrentWinStreakOnline, WorstLossStreakOnline,
                          CurrentLossStreakOnline>>("GetOnlineStreakPrefsSystem");
    feature.AddRow<Loader<BestWinStreakOffline, CurrentWinStreakOffline, WorstLossStreakOffline,
                          CurrentLossStreakOffline>>("GetOfflineStreakPrefsSystem");
    feature.AddRow<Loader<SFXState>>("GetSFXStatePrefsSystem");
    feature.AddRow<Loader<MusicState>>("GetMusicStatePrefsSystem");
    feature.AddRow<Loader<Haptics>>("GetXpBoosterPerHourActiveTimePrefsSystem");
    feature.AddRow<Loader<PurchaseCount>>("GetPurchaseCountPrefsSystem");
    feature.AddRow<Loader<TotalPurchaseAmount>>("GetTotalPurchaseAmountPrefsSystem");
    feature.AddRow<Loader<TrophyBoosterSelected>>("GetTrophyBoosterPrefsSystem");
    feature.AddRow<Loader<XpBoosterSelected>>("GetXpBoosterPrefsSystem");
    feature.AddRow<Loader<FakeOnline>>("GetFakeOnlinePrefsSystem");
    return feature;
}

}  // namespace zidu
