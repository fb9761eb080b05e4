// Choosing a map, finding an online match and losing it; an offline match from deal to result.
#include "screens/visits.h"
#include "shell/components/cards.h"
#include "shell/components/players.h"
#include "shell/components/statistics.h"
#include "shell/components/turns.h"
#include "support/harness/table_hands.h"

namespace zidu::screens {
namespace {

// Keeps each answer object without ever using it, so a check made through this probe neither
// succeeds nor fails. What the game shows next comes from its own waiting.
struct SilentProbe final : ReachabilityProbe {
    void Check(Answer answer) override { unanswered.push_back(std::move(answer)); }

    std::vector<Answer> unanswered;
};

// Lets the simulation run, without the scripted person playing, until the game context holds a
// Turn, which marks a match under way. After a minute without one it throws `what`, which Go
// prefixes with the screen's name.
void RunUntilTurn(Visit& visit, const char* what) {
    if (!visit.simulation.RunUntil([&] { return visit.player.contexts().game.Has<Turn>(); },
                                   1min)) {
        throw std::runtime_error(what);
    }
}

// The moments of an offline match: each shot plays on until its moment comes. The hand's result
// first lets the last trick be seen, and only then brings in its ribbon.
Shot Moment(std::string screen, std::function<bool(Client&)> come, Seconds settle) {
    // The condition is moved into the shot, because the shot outlives this call. The inner lambda
    // may refer to it and to the visit, since PlayUntil is done with it when it returns.
    return {std::move(screen), [come = std::move(come), settle](Visit& visit) {
                visit.person.PlayUntil([&] { return come(visit.player); });
                visit.Wait(settle);
            }};
}

Shot ViewMoment(std::string screen, QString view, Seconds settle) {
    return Moment(
        std::move(screen), [view = std::move(view)](Client& player) { return player.Shows(view); },
        settle);
}

}  // namespace

// One match runs through most of these shots: it is searched for, joined, left by a relaunch,
// rejoined and finally cut off. Moving a shot would take away the state that the next one starts
// from.
VisitKind MapsVisit() {
    return {"maps",
            {
                {"offline_maps",
                 [](Visit& visit) {
                     visit.Launch();
                     visit.Tap("MainMenu.playOffline");
                 }},
                BackTo("online_maps", "MainMenu.playOnline", 0.3s),
                TapTo("coming_soon", "Map.comingSoon"),
                {"select_booster",
                 [](Visit& visit) {
                     visit.Tap("ComingSoon.ok");
                     // Takes the first id that MapIds gives instead of a fixed one, so the shot
                     // does not depend on which maps there are.
                     visit.Tap(QString("Map.%1").arg(MapIds(visit.player, true).front()));
                     visit.Wait(0.3s);
                 }},
                TapTo("booster_xp", "Booster.xp.buy"),
                BackTo("booster_trophy", "Booster.trophy.buy"),
                BackTo("match_searching", "SelectBooster.play", 3s),
                {"match_found",
                 [](Visit& visit) {
                     GameContext& game = visit.player.contexts().game;
                     // The search has been running since the shot before. The table counts as
                     // found when three bots have joined the player, and the second after that
                     // lets the view settle.
                     if (!visit.simulation.RunUntil([&] { return game.Count<BotPlayer>() == 3; })) {
                         throw std::runtime_error("No bots came to the table");
                     }
                     visit.Wait(1s);
                 }},
                {"table_online",
                 [](Visit& visit) {
                     RunUntilTurn(visit, "The online match did not begin");
                     visit.Wait(1s);
                 }},
                {"resume",
                 [](Visit& visit) {
                     // Relaunching in the middle of the match is what brings up the offer to
                     // resume it.
                     visit.player.Relaunch();
                     visit.Await("Resume");
                 }},
                {"rejoining",
                 [](Visit& visit) {
                     // The slower network keeps the rejoining view up long enough to be
                     // photographed. For the same reason the wait after it settles for only 0.2 s.
                     // The next shot sets the round trip back to zero.
                     visit.network.roundTrip = 0.5s;
                     visit.Tap("Resume.rejoin");
                     visit.Await("Rejoining", 10s, 0.2s);
                 }},
                {"connection_problem",
                 [](Visit& visit) {
                     // The line is cut only after a turn has come, so the loss falls in a running
                     // match and not in the rejoining.
                     RunUntilTurn(visit, "The rejoined match did not go on");
                     visit.network.roundTrip = {};
                     visit.line.Sever();
                     visit.Await("ConnectionProblem");
                 }},
                // A server that never answers.
                {"server_check",
                 [](Visit& visit) {
                     visit.Tap("ConnectionProblem.ok");
                     visit.Await("MainMenu", 10s, 1s);
                     // The probe is put into the options between Quit and Launch, so that the new
                     // run starts with it. The no_internet shot needs no input of its own: it
                     // waits for the same unanswered check to give way.
                     visit.player.Quit();
                     visit.player.options.reachability = std::make_shared<SilentProbe>();
                     visit.player.Launch();
                     // The match that the cut line ended is offered again, and its popup would
                     // hide the check.
                     visit.Await("Resume");
                     visit.Tap("Resume.giveUp");
                     visit.Tap("MainMenu.playOnline");
                     visit.Await("ServerCheck", 10s, 1s);
                 }},
                AwaitTo("no_internet", "NoInternet"),
            }};
}

// An offline match of several hands, so that the player both names the trump and waits for it.
VisitKind MatchVisit() {
    // The shots follow the course of a single match, with the scripted person playing between
    // them. PlayUntil only moves forward, so a moment listed too late would already have passed.
    return {"match",
            {
                {"table_deal",
                 [](Visit& visit) {
                     visit.Launch();
                     // So that this match is the fifth, after which the rating form asks.
                     visit.player.contexts().core.Replace<TotalGames>(4);
                     visit.Tap("MainMenu.playOffline");
                     visit.Tap("Map.4");
                     visit.Tap("OfflineMaps.play");
                     visit.person.Choose(4);
                     // Stops as soon as the first cards exist in the game context, and the wait
                     // then carries the deal 0.7 s further.
                     visit.person.PlayUntil(
                         [&] { return visit.player.contexts().game.Count<CardId>() > 0; });
                     visit.Wait(0.7s);
                 }},
                ViewMoment("trump_choice", "SelectZiduView", 0.6s),
                ViewMoment("trump_wait", "WaitForSelectZiduView", 0.6s),
                ViewMoment("trump_announcement", "ZiduView", 0.6s),
                // Until the cards have landed.
                Moment(
                    "trick",
                    [](Client& player) {
                        // Both conditions are needed: with two cards on the table but none that
                        // the player may play yet, the game goes on until their turn comes.
                        return player.contexts().game.Count<GroundPileState>() >= 2 &&
                               !CardsReadyToPlay(player).empty();
                    },
                    0.8s),
                TapTo("chat_picker", "Table.chat", 0.3s),
                TapTo("chat_bubble", "ChatPicker.phrase0", 0.5s),
                TapTo("leave_game", "Table.leave", 0.3s),
                {"hand_result",
                 [](Visit& visit) {
                     // Closes the dialog that the leave_game shot opened, so that the same match
                     // can be played on to the end of the hand.
                     visit.Tap("LeaveGame.stay");
                     visit.person.PlayUntil([&] { return visit.player.Shows("SetResultView"); });
                     visit.Wait(1.3s);
                 }},
                ViewMoment("match_result", "GameScoreView", 2s),
                {"rate_us",
                 [](Visit& visit) {
                     visit.Tap("Result.menu");
                     visit.Await("RateUs", 30s, 2s);
                 }},
                TapTo("rate_us_stars", "RateUs.star5"),
            }};
}

}  // namespace zidu::screens
