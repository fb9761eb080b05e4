/*
 * Runs the analytics event systems over hand-made worlds and compares the lines that they send
 * with the expected ones. Each test gives Check a table of cases; Check clears the worlds, lets
 * the case arrange its components, executes the systems once and compares what RecordingAnalytics
 * holds. The comparison is of whole lists, so a missing line, an extra one and a changed order all
 * fail.
 */
#include <fmt/format.h>

#include <optional>

#include "economy/save/save_service.h"
#include "monetisation/analytics/recording_analytics.h"
#include "monetisation/monetisation_features.h"
#include "platform/rooms/room_client.h"
#include "shell/components/analytics.h"
#include "shell/components/bots.h"
#include "shell/components/connection.h"
#include "shell/components/launch.h"
#include "shell/components/match.h"
#include "shell/components/players.h"
#include "shell/components/profile.h"
#include "shell/components/ui.h"
#include "shell/local_settings.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

// The analytics events' systems alone, one frame a case, from a fresh world.
class AnalyticsEventsTest : public EngineTest {
public:
    // The members are public because the arrange functions reach them through a reference to this
    // class, which a derived test may not do with protected ones.
    AnalyticsEventsTest() { prefs.Initialize(); }

    struct Case {
        std::string name;
        std::function<void(AnalyticsEventsTest&)> arrange;
        std::vector<std::string> sent;
    };

    void Check(const std::vector<Case>& cases) {
        for (const Case& each : cases) {
            // The worlds, the recorded lines and the client start anew for each case, but prefs
            // does not: a counter written by one case is still there in the next, so a case that
            // depends on a counter sets it itself.
            core.Reset();
            contexts.game.Reset();
            contexts.ui.Reset();
            analytics.sent.clear();
            client.reset();
            // A new client also ends the offline mode that an earlier case may have entered.
            client.emplace();
            each.arrange(*this);
            systems.Execute();
            EXPECT_EQ(analytics.sent, each.sent) << each.name;
        }
    }

    // A match whose end the systems see, the player sitting in `self`'s team.
    void End(int self, int winner) {
        // The result is told by comparing the two teams: End(2, 2) is a win and End(1, 2) a loss.
        core.Set<SelfPlayerTeam>(self);
        core.Replace<EndMatch>(winner);
    }

    // Members are built in this order and destroyed in reverse, so the registry is there before
    // the services and outlives them, and the systems come last of all.
    ServiceRegistry registry;
    Contexts contexts;
    // A reference into contexts, which therefore has to be declared first.
    CoreContext& core = contexts.core;
    RecordingAnalytics analytics;
    EconomySaveService prefs;
    std::optional<RoomClient> client;
    ecs::Feature systems = PrimaryEventsFeature();
};

TEST_F(AnalyticsEventsTest, AMatchEndIsReportedByItsModeAndByTheBotLevelOfTheWinningTeam) {
    Check({
        {"online, won",
         [](AnalyticsEventsTest& t) {
             t.core.Raise<OnlineGame>();
             t.End(1, 1);
         },
         {"Win_Online"}},
        {"online, lost",
         [](AnalyticsEventsTest& t) {
             t.core.Raise<OnlineGame>();
             t.End(1, 2);
         },
         {"Lose_Online"}},
        {"bot-filled, won",
         [](AnalyticsEventsTest& t) {
             t.core.Raise<OnlineGame>();
             // Both flags are up, yet one line is expected: the bot-filled mode replaces the
             // online one in the name and does not add to it.
             t.core.Raise<FakeOnline>();
             t.End(2, 2);
         },
         {"Win_FakeOnline"}},
        // "Bot2_Win" tells that team 2 won, whichever team the player sat in.
        {"offline, team 2 won at level 2",
         [](AnalyticsEventsTest& t) {
             t.core.Raise<OfflineGame>();
             t.core.Raise<BotLevel2>();
             t.End(1, 2);
         },
         {"Lose_Offline", "Bot2_Win"}},
        {"offline, team 1 won at level 3",
         [](AnalyticsEventsTest& t) {
             t.core.Raise<OfflineGame>();
             t.core.Raise<BotLevel3>();
             // The player won, but so did team 1, which the bot's line reports as a loss.
             t.End(1, 1);
         },
         {"Win_Offline", "Bot3_Lose"}},
        {"offline, no level",
         [](AnalyticsEventsTest& t) {
             t.core.Raise<OfflineGame>();
             t.End(2, 2);
         },
         {"Win_Offline"}},
        {"after a conflict",
         [](AnalyticsEventsTest& t) {
             t.core.Raise<OnlineGame>();
             // The flag adds two lines to the result: the conflict itself and, as the match still
             // came to its end, the successful reconnect.
             t.core.Raise<GameHadAConflict>();
             t.End(1, 1);
         },
         {"Win_Online", "Conflict_Happen", "Reconnect_Successful_After_Conflict"}},
    });
}

TEST_F(AnalyticsEventsTest, MatchmakingIsReportedByTheMasterOrByTheOneWhoJoined) {
    // Gives back a function that a case calls at once with its fixture. The view is kept as a
    // string_view, so it has to be a literal or other text that outlives the call.
    const auto found = [](bool master, std::string view) {
        return [master, view](AnalyticsEventsTest& t) {
            if (master) {
                // Offline mode makes this client the master without any server; without it the
                // client counts as one who joined.
                t.client->EnterOfflineMode();
            }
            t.contexts.ui.Set<UiVisibleView>("", view);
            t.core.Raise<OnlineGame>();
        };
    };
    Check({
        {"the master, when the room is full",
         [&](AnalyticsEventsTest& t) {
             found(true, "MatchFound")(t);
             t.contexts.game.Raise<MatchFound>();
             // 12.75 and the 4.5 below are exact in binary, so they print with no rounding digits.
             t.core.Set<MatchFoundTime>(12.75F);
         },
         {"Game_Played_Online", "Match_Found Time=12.75"}},
        {"the master of a bot-filled room",
         [&](AnalyticsEventsTest& t) {
             found(true, "MatchFound")(t);
             // With bots in the room the time is set as before, but no Match_Found line is
             // expected.
             t.core.Raise<FakeOnline>();
             t.contexts.game.Raise<MatchFound>();
             t.core.Set<MatchFoundTime>(3.0F);
         },
         {"Game_Played_FakeOnline"}},
        {"one who joined",
         [&](AnalyticsEventsTest& t) {
             found(false, "MatchFound")(t);
             t.contexts.game.Raise<JoinedRoom>();
             t.core.Set<MatchFoundTime>(4.5F);
         },
         {"Game_Played_Online", "Match_Found Time=4.5"}},
        {"on another view",
         [&](AnalyticsEventsTest& t) {
             // The same signals as in the first case, with only the view changed, to show that the
             // view alone can silence them.
             found(true, "MainMenu")(t);
             t.contexts.game.Raise<MatchFound>();
             t.core.Set<MatchFoundTime>(3.0F);
         },
         {}},
        {"starting, cancelling and resigning",
         [](AnalyticsEventsTest& t) {
             // The lines are expected in the order of the systems, not of creation: Resign comes
             // first though it is created last. Two cancellations in one frame give two lines, and
             // their times are quoted because they are sent as text.
             t.core.Create<CancelMatchMakingClickEvent>(12);
             t.core.Create<CancelMatchMakingClickEvent>(30);
             t.core.Create<MatchMakingClickEvent>();
             t.core.Create<ResignEvent>();
         },
         {"Resign", "Match_Making_Clicked", "Cancel_MatchMaking_Clicked Time=\"12\"",
          "Cancel_MatchMaking_Clicked Time=\"30\""}},
        {"a reconnect, with no conflict",
         [](AnalyticsEventsTest& t) {
             // Without GameHadAConflict neither outcome of a reconnect is reported; the next case
             // raises the flag and gets the failure with its cause.
             t.core.Create<ReconnectSuccessful>();
             t.core.Create<ReconnectFailed>("Timeout");
         },
         {}},
        {"a reconnect after a conflict",
         [](AnalyticsEventsTest& t) {
             t.core.Raise<GameHadAConflict>();
             t.core.Create<ReconnectFailed>("Timeout");
         },
         {"Conflict_Happen", "Reconnect_Failed cause=\"Timeout\""}},
    });
}

TEST_F(AnalyticsEventsTest, AProfileChoiceIsAFirstChangeWhileItsCountIsOne) {
    // The counters are stored as text, and the systems read the count as it stands after the
    // change: "1" means that this was the first.
    const auto counted = [](SaveKey counter, std::string count) {
        return [counter, count](AnalyticsEventsTest& t) { t.prefs.SetString(counter, count); };
    };
    Check({
        {"the first nickname",
         [&](AnalyticsEventsTest& t) {
             counted(LocalSetting::Nickname_Change_Counter, "1")(t);
             t.core.Replace<NickName>("Dara");
         },
         {"NickName_Change_For_First_Time"}},
        {"a later one",
         [&](AnalyticsEventsTest& t) {
             counted(LocalSetting::Nickname_Change_Counter, "2")(t);
             t.core.Replace<NickName>("Dara");
         },
         {"NickName_Change"}},
        {"avatar, frame and card back",
         [&](AnalyticsEventsTest& t) {
             // Each choice has its own counter, so one frame can report a later change of the
             // avatar beside first changes of the frame and the card back.
             counted(LocalSetting::Avatar_Change_Counter, "3")(t);
             counted(LocalSetting::Avatar_Border_Change_Counter, "1")(t);
             counted(LocalSetting::Back_Card_Change_Counter, "1")(t);
             t.core.Replace<PlayerAvatarIndex>(2);
             t.core.Replace<PlayerAvatarBorderIndex>(2);
             t.core.Replace<CardBackIndex>(2);
         },
         {"Avatar_Change", "Boarder_Change_For_First_Time", "Back_Card_Change_For_First_Time"}},
        {"while the launch loads",
         [&](AnalyticsEventsTest& t) {
             // Values put back at launch are not choices of the player. The nickname and card back
             // counters are still set from the cases above, so the silence comes from this flag.
             t.core.Raise<SetGameLoadingData>();
             t.core.Replace<NickName>("Dara");
             t.core.Replace<CardBackIndex>(2);
         },
         {}},
    });
}

}  // namespace
}  // namespace zidu
