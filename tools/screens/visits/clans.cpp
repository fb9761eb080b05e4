// The clans: suggested and searched clans, and the player's own clan with its chat.
#include "backend/dovrek_nakama_service.h"
#include "screens/online.h"
#include "screens/visits.h"

namespace zidu::screens {
namespace {

void Found(Visit& visit, Client& founder, const std::string& name, const std::string& about) {
    auto made = std::make_shared<bool>(false);
    {
        const Engine::Scope scope(founder.engine());
        founder.engine().detached.Run([](Client& founder, std::string name, std::string about,
                                         std::shared_ptr<bool> made) -> Task {
            co_await DovrekNakamaService::instance(founder.engine())
                .CreateGroupAsync(name, about, true, 50, "05", "{}", "2",
                                  [made](const std::string&) { *made = true; }, {});
        }(founder, name, about, made));
    }
    RunOnline(
        visit, [&] { return *made; }, "A clan was not founded");
}

// Our server with two clans on it, each founded by a player of its own.
struct ClanWorld {
    explicit ClanWorld(Visit& visit)
        : lions(visit.simulation.AddClient()), tigers(visit.simulation.AddClient()) {
        visit.simulation.wallClock->now =
            std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
        const bool persian = visit.language == "fa";
        SignIn(visit, lions, server);
        SignIn(visit, tigers, server);
        Found(visit, lions, persian ? "شیرها" : "Lions",
              persian ? "بازی هر شب" : "We play every night");
        Found(visit, tigers, persian ? "ببرها" : "Tigers",
              persian ? "فقط زیدو" : "Trump and nothing else");
        tigers.Tap("TabBar.clan");
        RunOnline(
            visit, [&] { return tigers.Shows("Clan.send"); }, "The founder has no clan page");
    }

    ServerProcess server{QStringList{"--max-calls-per-second", "100000"}};
    Client& lions;
    Client& tigers;
};

}  // namespace

VisitKind ClansVisit() {
    return {"clans",
            {
                {"clan_suggested",
                 [](Visit& visit) {
                     const ClanWorld& world = visit.Held<ClanWorld>();
                     SignIn(visit, visit.player, world.server);
                     visit.ChooseLanguage();
                     visit.Tap("TabBar.clan");
                     RunOnline(
                         visit, [&] { return visit.player.Shows("Clan.clan1"); },
                         "No clans were suggested");
                     visit.Wait(0.5s);
                 }},
                {"clan_found",
                 [](Visit& visit) {
                     visit.Tap("Clan.search");
                     visit.player.Type(visit.language == "fa" ? "ببر" : "Tig");
                     visit.Tap("Clan.find");
                     RunOnline(
                         visit,
                         [&] {
                             return visit.player.Shows("Clan.clan0") &&
                                    !visit.player.Shows("Clan.clan1");
                         },
                         "The search found nothing");
                     visit.Wait(0.5s);
                 }},
                {"clan_own",
                 [](Visit& visit) {
                     Client& player = visit.player;
                     const QString hello =
                         visit.language == "fa" ? "سلام به همه" : "Hello everyone";
                     visit.Tap("Clan.clan0.join");
                     RunOnline(
                         visit,
                         [&] {
                             return player.Shows("Clan.send") &&
                                    player.Item("Clan.send").property("available").toBool();
                         },
                         "The clan's chat did not open");
                     // The history, which holds the player's joining, before the player writes.
                     RunOnline(
                         visit,
                         [&] { return player.Item("Clan.messages").property("count").toInt() > 0; },
                         "The clan's history did not come");
                     visit.Tap("Clan.chatInput");
                     player.Type(hello);
                     visit.Tap("Clan.send");
                     RunOnline(
                         visit, [&] { return player.ShowsText(hello); },
                         "The message did not come back");
                     visit.Wait(0.5s);
                 }},
            }};
}

}  // namespace zidu::screens
