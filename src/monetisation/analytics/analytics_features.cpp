/*
 * Turns component additions in the game's state into analytics: one feature sends named events,
 * the other sets user properties as text. An added component triggers a system, its Filter checks
 * things such as the match mode, the visible view or who is master, and its Execute hands a name,
 * with or without a value, to the analytics service. The templates hold the shared logic, and the
 * AddRow calls at the end give each variant its names and switches. The systems keep no state
 * beyond those settings, so what a filter tests is read at the moment it runs.
 */
#include <fmt/chrono.h>
#include <fmt/format.h>

#include "monetisation/monetisation_features.h"
#include "platform/rooms/room_client.h"
#include "shell/components/analytics.h"
#include "shell/components/bots.h"
#include "shell/components/connection.h"
#include "shell/components/launch.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/profile.h"
#include "shell/components/purchases.h"
#include "shell/components/statistics.h"
#include "shell/components/ui.h"
#include "shell/local_settings.h"
#include "shell/services/analytics_service.h"
#include "shell/services/economy_services.h"
#include "shell/systems.h"
#include "shell/zidu_app.h"

namespace zidu {
namespace {

// Registered before the first frame, and never gone: taken without a check.
IAnalyticService& Analytics() { return *ZiduApp::Services().Get<IAnalyticService>(); }
// Without values the event goes out as a bare name. Records from AnalyticsKeyValue::Get are passed
// on as raw pointers, and this function keeps none of them.
void Send(const std::string& name, AnalyticsValues values = {}) {
    Analytics().SendAnalyticEvent(name, values);
}

// Asked anew at each call, so a filter sees who is master when it runs, not when the match was
// found.
bool MasterClient() { return RoomClient::instance().IsMasterClient(); }
// A missing UiVisibleView counts as not showing, so an event tied to a view is then not sent.
bool Showing(UiContext& ui, std::string_view view) {
    const auto* visible = ui.Find<UiVisibleView>();
    return visible != nullptr && visible->viewName == view;
}
// A missing SelfPlayerTeam gives false, so the match is then sent as a loss. With valueWinnerTeam
// 2, a player of team 2 gets true and a player of team 1 gets false.
bool Won(CoreContext& core, CoreEntity end) {
    const auto* team = core.Find<SelfPlayerTeam>();
    return team != nullptr && end.Get<EndMatch>().valueWinnerTeam == team->value;
}

// Systems 1 to 3: a match's result by its mode.
template <bool Online, bool Fake>
struct GameResultEventSystem : ReactiveSystem<Added<EndMatch>> {
    // Filled from the AddRow arguments in this order; swapping the two would swap the events.
    std::string win, lose;
    bool Filter(Entity) {
        // A fake online match must carry OnlineGame as well as FakeOnline to pass. Comparing Has
        // with Fake keeps its result out of the plain online events. For offline games the Fake
        // parameter has no effect.
        return Online ? core.Has<OnlineGame>() && core.Has<FakeOnline>() == Fake
                      : core.Has<OfflineGame>();
    }
    void Execute(Entity end) { Send(Won(core, end) ? win : lose); }
};

// "BotN_Win" means that team 2 won, whichever team the player was on.
struct SendBotGameResultEventSystem : ReactiveSystem<Added<EndMatch>> {
    bool Filter(Entity) { return core.Has<OfflineGame>(); }
    void Execute(Entity end) {
        // Every winner value other than 2 gives "Lose".
        const char* outcome = end.Get<EndMatch>().valueWinnerTeam == 2 ? "Win" : "Lose";
        // The place in the array gives the number in the name: BotLevel2 sits at index 1, so with
        // winner team 2 the event is "Bot2_Win".
        const bool levels[] = {core.Has<BotLevel1>(), core.Has<BotLevel2>(), core.Has<BotLevel3>()};
        for (int level = 0; level < 3; ++level) {
            // The flags are tested one by one, so no flag means no event and two flags would mean
            // two events.
            if (levels[level]) {
                Send(fmt::format("Bot{}_{}", level + 1, outcome));
            }
        }
    }
};

// Systems 5 to 7: a match found and played online, told by the master or by the one who joined.
template <class Trigger, bool Master, bool Fake>
struct GamePlayedEventSystem : ReactiveSystem<Added<Trigger>> {
    std::string name;
    // The base class depends on a template parameter, so its members must be reached through the
    // class name or this->; the compiler would not look for the plain names there.
    bool Filter(typename GamePlayedEventSystem::Entity) {
        return MasterClient() == Master && Showing(this->ui, "MatchFound") &&
               this->core.template Has<FakeOnline>() == Fake;
    }
    // Sends one event for the whole batch, however many entities it holds.
    void Execute(typename GamePlayedEventSystem::Batch) { Send(name); }
};

// The arrival of the component is the whole message: nothing of its contents is sent.
template <class Flag>
struct FlagEventSystem : ReactiveSystem<Added<Flag>> {
    std::string name;
    // When true, the flag is reported only while the core has GameHadAConflict. Rows that leave it
    // out report every batch.
    bool needsConflict = false;
    bool Filter(typename FlagEventSystem::Entity) {
        return !needsConflict || this->core.template Has<GameHadAConflict>();
    }
    void Execute(typename FlagEventSystem::Batch) { Send(name); }
};

struct SendCancelMatchMakingClickedEventSystem
    : ReactiveSystem<Added<CancelMatchMakingClickEvent>> {
    void Execute(Entity click) {
        // The number is turned into text first, which picks the string overload of Get, so "Time"
        // travels as a string here.
        Send("Cancel_MatchMaking_Clicked",
             {AnalyticsKeyValue::Get(
                 "Time", std::to_string(click.Get<CancelMatchMakingClickEvent>().value))});
    }
};

template <bool Master>
struct MatchFoundEventSystem : ReactiveSystem<Added<MatchFoundTime>> {
    // Fake online matches are left out, so their waiting times do not mix with those of real ones.
    bool Filter(Entity) {
        return MasterClient() == Master && Showing(ui, "MatchFound") && core.Has<OnlineGame>() &&
               !core.Has<FakeOnline>();
    }
    // The first entity speaks for the whole batch, which must therefore not be empty.
    void Execute(Batch found) {
        Send("Match_Found",
             {AnalyticsKeyValue::Get("Time", found.front().Get<MatchFoundTime>().value)});
    }
};

// Systems 13 to 16: the settings writers ran first and counted the change, so a count of 1 is the
// first change since installation. An unchanged value is reported too, as the count stands.
template <class Choice>
struct ChoiceChangedEventSystem : ReactiveSystem<Added<Choice>> {
    std::string name;
    SaveKey counter;
    // While the core has SetGameLoadingData, values are being put in place by loading and are not
    // the player's changes, so they are not reported.
    bool Filter(typename ChoiceChangedEventSystem::Entity) {
        return !this->core.template Has<SetGameLoadingData>();
    }
    void Execute(typename ChoiceChangedEventSystem::Batch) {
        // The count is compared as text, and a missing one reads as "0". For the nickname, "1"
        // sends "NickName_Change_For_First_Time", while "0" or "2" sends "NickName_Change".
        const bool first = EconomyServices::Saves().GetString(counter, "0") == "1";
        Send(first ? name + "_For_First_Time" : name);
    }
};

// Here a match that had a conflict and still reached its end counts as a successful reconnect,
// whoever won it.
struct SendReconnectSuccessfulAfterConflictEventSystem : ReactiveSystem<Added<EndMatch>> {
    bool Filter(Entity) { return core.Has<GameHadAConflict>(); }
    void Execute(Batch) { Send("Reconnect_Successful_After_Conflict"); }
};

// A failure outside a conflict is not sent. The component's own value becomes the cause.
struct SendReconnectFailedEventSystem : ReactiveSystem<Added<ReconnectFailed>> {
    bool Filter(Entity) { return core.Has<GameHadAConflict>(); }
    void Execute(Entity failed) {
        Send("Reconnect_Failed",
             {AnalyticsKeyValue::Get("cause", failed.Get<ReconnectFailed>().value)});
    }
};

// A user property of a core component's value, as text.
template <class Watched, bool DuringLoading>
struct UserPropertySystem : ReactiveSystem<Added<Watched>> {
    std::string property;
    // With DuringLoading the filter lets everything through, so values set by loading are reported
    // too. Without it they wait for the next time the component is added after loading.
    bool Filter(typename UserPropertySystem::Entity) {
        return DuringLoading || !this->core.template Has<SetGameLoadingData>();
    }
    void Execute(typename UserPropertySystem::Entity entity) {
        const auto& value = entity.template Get<Watched>().value;
        // decltype(value) is a const reference, which is never a floating-point type, so decay_t
        // must strip it first. The {} of fmt writes the shortest text that reads back as the same
        // number: 2.5 becomes "2.5", not "2.500000".
        if constexpr (std::is_floating_point_v<std::decay_t<decltype(value)>>) {
            Analytics().SetPrimaryUserProperty(property, fmt::format("{}", value));
        } else {
            Analytics().SetPrimaryUserProperty(property, std::to_string(value));
        }
    }
};

// Splits the clock's time into whole days and the rest of the day. A clock at 90061 seconds after
// the epoch is one day and 3661 seconds, written as "1970-01-02 01:01:01".
struct SetAppEngagementTimeUserPropertiesSystem : ReactiveSystem<Added<GameLaunched>> {
    void Execute(Batch) {
        using namespace std::chrono;
        const auto now = engine.clock.LocalNow().time_since_epoch();
        // sys_days serves only for calendar arithmetic: the time comes from LocalNow and no zone
        // is applied here.
        const year_month_day date{sys_days{floor<days>(now)}};
        // Flooring to seconds drops the fraction, so the three parts print as whole numbers.
        const hh_mm_ss time{floor<seconds>(now - floor<days>(now))};
        // The fixed widths with leading zeros make the texts sort in the order of their times.
        Analytics().SetPrimaryUserProperty(
            "Last_App_Engagement",
            fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                        time.hours().count(), time.minutes().count(), time.seconds().count()));
    }
};

}  // namespace

// The order of the rows is the numbering that the comments on the systems use, so a row put in
// between shifts those numbers.
Feature PrimaryEventsFeature() {
    Feature feature;
    // The first string names the system; the arguments after it fill the fields of the struct in
    // their order.
    feature.AddRow<GameResultEventSystem<true, false>>("SendPlayerOnlineGameResultEventSystem",
                                                       "Win_Online", "Lose_Online");
    feature.AddRow<GameResultEventSystem<false, false>>("SendPlayerOfflineGameResultEventSystem",
                                                        "Win_Offline", "Lose_Offline");
    feature.AddRow<GameResultEventSystem<true, true>>("SendPlayerFakeOnlineGameResultEventSystem",
                                                      "Win_FakeOnline", "Lose_FakeOnline");
    feature.Add<SendBotGameResultEventSystem>();
    // This row and the next send the same event, one for the master and one for the client who
    // joined. Their Master switches are opposite, so at any one moment only one of them can pass.
    feature.AddRow<GamePlayedEventSystem<MatchFound, true, false>>(
        "SendOnlineGamePlayedFromMaterClientEventSystem", "Game_Played_Online");
    feature.AddRow<GamePlayedEventSystem<JoinedRoom, false, false>>(
        "SendOnlineGamePlayedFromClientEventSystem", "Game_Played_Online");
    // The fake variant has a master row only: in a fake match where MasterClient() is false, none
    // of the three rows sends anything.
    feature.AddRow<GamePlayedEventSystem<MatchFound, true, true>>(
        "SendFakeOnlineGamePlayedFromMaterClientEventSystem", "Game_Played_FakeOnline");
    feature.AddRow<FlagEventSystem<ResignEvent>>("SendResignEventSystem", "Resign");
    feature.AddRow<FlagEventSystem<MatchMakingClickEvent>>("SendMatchMakingClickedEventSystem",
                                                           "Match_Making_Clicked");
    feature.Add<SendCancelMatchMakingClickedEventSystem>();
    // The two rows differ only in the Master switch, so both sides of an online match send
    // "Match_Found", each through its own system.
    feature.AddRow<MatchFoundEventSystem<true>>("SendMatchFoundFromMaterClientEventSystem");
    feature.AddRow<MatchFoundEventSystem<false>>("SendMatchFoundFromClientEventSystem");
    // The component and the counter must belong to the same setting, or the first-time suffix
    // would follow another setting's changes.
    feature.AddRow<ChoiceChangedEventSystem<NickName>>(
        "SendNikNameChangedEventSystem", "NickName_Change", LocalSetting::Nickname_Change_Counter);
    feature.AddRow<ChoiceChangedEventSystem<PlayerAvatarIndex>>(
        "SendAvatarChangedEventSystem", "Avatar_Change", LocalSetting::Avatar_Change_Counter);
    feature.AddRow<ChoiceChangedEventSystem<PlayerAvatarBorderIndex>>(
        "SendAvatarBoarderChangedEventSystem", "Boarder_Change",
        LocalSetting::Avatar_Border_Change_Counter);
    feature.AddRow<ChoiceChangedEventSystem<CardBackIndex>>("SendCardBackChangedEventSystem",
                                                            "Back_Card_Change",
                                                            LocalSetting::Back_Card_Change_Counter);
    feature.AddRow<FlagEventSystem<GameHadAConflict>>("SendConflictHappenEventSystem",
                                                      "Conflict_Happen");
    feature.Add<SendReconnectSuccessfulAfterConflictEventSystem>();
    // The last argument sets needsConflict, so a reconnect without a conflict sends nothing.
    feature.AddRow<FlagEventSystem<ReconnectSuccessful>>("SendReconnectSuccessfulEventSystem",
                                                         "Reconnect_Successful", true);
    feature.Add<SendReconnectFailedEventSystem>();
    return feature;
}

// The false rows keep quiet during loading, and the true rows also report what loading sets. A
// property's key is separate from its component's name, as with Currency and "Coin".
Feature PrimaryUserPropertiesFeature() {
    Feature feature;
    feature.AddRow<UserPropertySystem<Currency, false>>("SetCoinUserPropertiesSystem", "Coin");
    feature.AddRow<UserPropertySystem<Gem, false>>("SetGemUserPropertiesSystem", "Gem");
    feature.AddRow<UserPropertySystem<TotalGames, false>>("SetTotalGameUserPropertiesSystem",
                                                          "Total_Game_Played");
    feature.AddRow<UserPropertySystem<TotalGameOnline, false>>(
        "SetTotalGameOnlineUserPropertiesSystem", "Total_Game_Online");
    feature.AddRow<UserPropertySystem<TotalGameOffline, false>>(
        "SetTotalGameOfflineUserPropertiesSystem", "Total_Game_Offline");
    feature.AddRow<UserPropertySystem<TotalGameFakeOnline, false>>(
        "SetTotalGameFakeOnlineUserPropertiesSystem", "Total_Game_Fake");
    feature.AddRow<UserPropertySystem<GameWon, false>>("SetGameWonUserPropertiesSystem", "Win");
    feature.AddRow<UserPropertySystem<GameLoss, false>>("SetGameLossUserPropertiesSystem", "Loss");
    feature.Add<SetAppEngagementTimeUserPropertiesSystem>();
    feature.AddRow<UserPropertySystem<PlayerAvatarIndex, true>>("SetAvatarUserPropertiesSystem",
                                                                "Avatar_Own");
    feature.AddRow<UserPropertySystem<PlayerAvatarBorderIndex, true>>(
        "SetBorderUserPropertiesSystem", "Border_Own");
    feature.AddRow<UserPropertySystem<CardBackIndex, true>>("SetBackCardUserPropertiesSystem",
                                                            "Back_Card_Own");
    feature.AddRow<UserPropertySystem<BestWinStreakOnline, true>>(
        "SetBesWinStreakOnlineUserPropertiesSystem", "Best_Win_Streak_Online");
    feature.AddRow<UserPropertySystem<WorstLossStreakOnline, true>>(
        "SetWorstLossStreakOnlineUserPropertiesSystem", "Worst_Loss_Streak_Online");
    feature.AddRow<UserPropertySystem<BestWinStreakOffline, true>>(
        "SetBesWinStreakOfflineUserPropertiesSystem", "Best_Win_Streak_Offline");
    feature.AddRow<UserPropertySystem<WorstLossStreakOffline, true>>(
        "SetWorstLossStreakOfflineUserPropertiesSystem", "Worst_Loss_Streak_Offline");
    feature.AddRow<UserPropertySystem<BestWinStreakFakeOnline, true>>(
        "SetBesWinStreakFakeOnlineUserPropertiesSystem", "Best_Win_Streak_Fake");
    feature.AddRow<UserPropertySystem<WorstLossStreakFakeOnline, true>>(
        "SetWorstLossStreakFakeOnlineUserPropertiesSystem", "Worst_Loss_Streak_Fake");
    feature.AddRow<UserPropertySystem<PurchaseCount, true>>(
        "SetTotalPurchaseCountUserPropertiesSystem", "Total_Purchase_Count");
    feature.AddRow<UserPropertySystem<TotalPurchaseAmount, true>>(
        "SetTotalPurchaseAmountUserPropertiesSystem", "Total_Purchase_Amount");
    return feature;
}

}  // namespace zidu
