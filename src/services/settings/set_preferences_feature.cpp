/*
 * Stores the player's state as the components of the core world change. Systems built on
 * AfterLaunch stay idle while SetGameLoadingData is present; the others can react during launch
 * too. Components with a kSetting entry go through Write to the save service, while the last room,
 * the last mode and the pause state go to the engine's preferences. SetPreferencesFeature
 * registers all the systems and gives the templated ones their names and counters.
 */
#include "platform/rooms/room_client.h"
#include "services/services_features.h"
#include "services/settings/stored_settings.h"
#include "shell/components/bots.h"
#include "shell/components/connection.h"
#include "shell/components/launch.h"
#include "shell/components/ui.h"

namespace zidu {
namespace {

using namespace settings;

// What the loaders replace in the launch frame is not written back.
template <class C>
struct AfterLaunch : ReactiveSystem<Added<C>> {
    // Systems that derive from this and declare no Filter of their own inherit the check.
    bool Filter(typename AfterLaunch::Entity) {
        return !this->core.template Has<SetGameLoadingData>();
    }
};

// A change of the first component stores all of them.
template <class C, class... Others>
struct Writer : AfterLaunch<C> {
    // Each value is taken from the core as it stands now, so a companion that did not change is
    // simply stored again.
    void Execute(CoreEntity) { (Store<C>(), ..., Store<Others>()); }

    template <class Stored>
    void Store() {
        Write(kSetting<Stored>.key, FieldOf(this->core.template Get<Stored>()));
    }
};

// Also counts how often the choice has changed.
template <class C>
struct ProfileWriter : AfterLaunch<C> {
    // Supplied by the row in SetPreferencesFeature, as each profile component has its own.
    SaveKey counter;

    void Execute(CoreEntity choice) {
        // The comparison is made on the stored form: with "3" saved, choosing 5 raises the counter
        // and choosing 3 again does not. While no nickname is saved the default name stands in for
        // it, so taking that very name is no change.
        const std::string text = ToStoredText(FieldOf(choice.Get<C>()));
        if (Read<std::string>(kSetting<C>) != text) {
            // A missing counter reads as 0. Widening to 64 bits before the addition keeps the
            // largest int from overflowing.
            Write(counter, std::int64_t{*Read<int>({counter})} + 1);
        }
        // Has to follow the comparison, which needs the previous text.
        Write(kSetting<C>.key, text);
    }
};

// Reacts to removal as well, because a flag is false by being absent, and Added alone would never
// store that. There is no check for the launch here, so flags set while loading are stored too.
template <class Flag>
struct FlagWriter : ReactiveSystem<AddedOrRemoved<Flag>> {
    void Execute(typename FlagWriter::Batch) {
        Write(kSetting<Flag>.key, this->core.template Has<Flag>());
    }
};

// The local room issues no id, and must not cost the player the one that the service gave.
struct SetUserIdPreferencesSystem : AfterLaunch<JoinedRoom> {
    void Execute(Batch) {
        const RoomClient& client = RoomClient::instance();
        if (!client.IsOffline() && !client.LocalPlayer().userId.empty()) {
            Write(Keys::UserId, client.LocalPlayer().userId);
        }
    }
};

// When there is no current room, the name stored before stays.
struct SetLastJoinRoomPreferencesSystem : AfterLaunch<Start> {
    void Execute(Batch) {
        if (const Room* room = RoomClient::instance().CurrentRoom()) {
            engine.preferences.SetString(Keys::LastRoomName, room->name);
        }
    }
};

// A start without OnlineGame is stored as false, whichever other mode it is.
struct SetLastGameModePreferencesSystem : AfterLaunch<Start> {
    void Execute(Batch) {
        engine.preferences.SetString(Keys::LastGameModeIsOnline,
                                     ToStoredText(core.Has<OnlineGame>()));
    }
};

struct SetSelectedBotPreferencesSystem : AfterLaunch<RequestConnectToRoomServer> {
    void Execute(Batch) {
        const std::array chosen{core.Has<BotLevel1>(), core.Has<BotLevel2>(),
                                core.Has<BotLevel3>()};
        // The position of the first set flag plus one is the level: with only BotLevel2 set, index
        // 1 gives 2. That matches the range of 1 to 3 which GetBotLevelPreferencesSystem accepts.
        // With no flag set, or outside an offline game, the stored level stays.
        const auto level = std::ranges::find(chosen, true);
        if (core.Has<OfflineGame>() && level != chosen.end()) {
            Write(Keys::BotLevel, level - chosen.begin() + 1);
        }
    }
};

// Derives from ReactiveSystem directly, as the check in AfterLaunch could hold it back during the
// very launch it reacts to.
struct SetInGamePauseAfterGameLaunchedPreferencesSystem : ReactiveSystem<Added<GameLaunched>> {
    void Execute(Batch) { engine.preferences.SetString(Keys::inGamePause, "false"); }
};

struct SetInGamePauseAfterGoToMainMenuPreferencesSystem : ReactiveSystem<Added<UiVisibleView>> {
    bool Filter(Entity view) {
        const std::string& name = view.Get<UiVisibleView>().viewName;
        // These three views leave the pause state alone; any other view that becomes visible
        // resets it.
        return name != "Gameborder" && name != "Resume" && name != "LeaveGame";
    }
    void Execute(Batch) { engine.preferences.SetString(Keys::inGamePause, "false"); }
};

}  // namespace

Feature SetPreferencesFeature() {
    Feature feature;
    feature.AddRow<Writer<Currency>>("SetCoinPreferencesSystem");
    feature.AddRow<Writer<Gem>>("SetGemPreferencesSystem");
    feature.AddRow<ProfileWriter<PlayerAvatarIndex>>("SetAvatarPreferencesSystem",
                                                     Keys::Avatar_Change_Counter);
    feature.AddRow<ProfileWriter<PlayerAvatarBorderIndex>>("SetAvatarBorderPrefsSystem",
                                                           Keys::Avatar_Border_Change_Counter);
    feature.AddRow<ProfileWriter<NickName>>("SetNickNamePreferencesSystem",
                                            Keys::Nickname_Change_Counter);
    feature.AddRow<ProfileWriter<CardBackIndex>>("SetCardBackPreferencesSystem",
                                                 Keys::Back_Card_Change_Counter);

    feature.Add<SetUserIdPreferencesSystem, SetLastJoinRoomPreferencesSystem,
                SetLastGameModePreferencesSystem>();
    feature.AddRow<Writer<SelectedMap>>("SetSelectedMapPreferencesSystem");
    feature.Add<SetSelectedBotPreferencesSystem, SetInGamePauseAfterGameLaunchedPreferencesSystem,
                SetInGamePauseAfterGoToMainMenuPreferencesSystem>();

    // A change of TotalGames stores all four. The other three have no row of their own, so a
    // change to one of them alone is not written until TotalGames changes too.
    feature.AddRow<Writer<TotalGames, TotalGameOnline, TotalGameOffline, TotalGameFakeOnline>>(
        "SetTotalGamesPrefsSystem");
    feature.AddRow<Writer<GameWon>>("SetGameWonPrefsSystem");
    feature.AddRow<Writer<GameLoss>>("SetGameLossPrefsSystem");
    feature.AddRow<Writer<WinRatio>>("SetWinRatioPrefsSystem");
    feature.AddRow<Writer<LongestStreak>>("SetLongestStreakPrefsSystem");
    feature.AddRow<Writer<CurrentStreak>>("SetCurrentStreakPrefsSystem");
    // The streaks are loaded in groups of four but stored one by one, so a change to one writes
    // only that one.
    feature.AddRow<Writer<BestWinStreakOnline>>("SetBestWinStreakOnlinePrefsSystem");
    feature.AddRow<Writer<CurrentWinStreakOnline>>("SetCurrentWinStreakOnlinePrefsSystem");
    feature.AddRow<Writer<WorstLossStreakOnline>>("SetWorstLossStreakOnlinePrefsSystem");
    feature.AddRow<Writer<CurrentLossStreakOnline>>("SetCurrentLossStreakOnlinePrefsSystem");
    feature.AddRow<Writer<BestWinStreakOffline>>("SetBestWinStreakOfflinePrefsSystem");
    feature.AddRow<Writer<CurrentWinStreakOffline>>("SetCurrentWinStreakOfflinePrefsSystem");
    feature.AddRow<Writer<WorstLossStreakOffline>>("SetWorstLossStreakOfflinePrefsSystem");
    feature.AddRow<Writer<CurrentLossStreakOffline>>("SetCurrentLossStreakOfflinePrefsSystem");

    feature.AddRow<Writer<MusicState>>("SetMusicStatePrefsSystem");
    feature.AddRow<Writer<SFXState>>("SetSFXStatePrefsSystem");
    feature.AddRow<Writer<Haptics>>("SetHapticsPrefsSystem");
    feature.AddRow<Writer<PurchaseCount>>("SetPurchaseCountPrefsSystem");
    feature.AddRow<Writer<TotalPurchaseAmount>>("SetTotalPurchaseAmountPrefsSystem");
    feature.AddRow<FlagWriter<XpBoosterSelected>>("SetXpBoosterPrefsSystem");
    feature.AddRow<FlagWriter<TrophyBoosterSelected>>("SetTrophyBoosterPrefsSystem");
    feature.AddRow<FlagWriter<FakeOnline>>("SetFakeOnlinePrefsSystem");
    return feature;
}

}  // namespace zidu
