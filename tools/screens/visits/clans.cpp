// The clans: suggested and searched clans, another clan's info, the creation form, and the
// player's own clan with a join request and its chat.
#include "shell/components/clans.h"

#include "screens/online.h"
#include "screens/visits.h"
#include "shell/services/clans.h"
#include "shell/services/economy_services.h"
#include "shell/zidu_app.h"

namespace zidu::screens {
namespace {

// Founds a clan as `founder` and returns once the creation has succeeded. The creation is a
// coroutine on the founder's engine, so it needs RunOnline to move on. A failed outcome leaves the
// flag false, and the wait then never sees its condition met.
void Found(Visit& visit, Client& founder, const std::string& name, const std::string& about,
           const std::string& badge) {
    // Shared by the coroutine and the wait below. If the wait ends by an exception, the coroutine
    // can still write to the flag, because it holds a reference of its own.
    auto made = std::make_shared<bool>(false);
    {
        const Engine::Scope scope(founder.engine());
        // The lambda captures nothing and takes its data as parameters, which are moved into the
        // coroutine's frame. Captures would live in the temporary closure, which is gone after
        // this statement, while the task may still be suspended.
        founder.engine().detached.Run(
            [](NewClan clan, std::shared_ptr<bool> made) -> Task {
                BackendOutcome<api::Group> founded;
                co_await Service<IClans>().Create(std::move(clan), founded);
                *made = static_cast<bool>(founded);
            }({.name = name,
                                                         .description = about,
                                                         .open = true,
                                                         .badge = badge,
                                                         .province = "05",
                                                         .metadata = "{}"},
                                                         made));
    }
    RunOnline(
        visit, [&] { return *made; }, "A clan was not founded");
}

// Our server with two clans on it, each founded by a player of its own.
struct ClanWorld {
    // Leaves the server with two open clans and both founders signed in. The shots count on
    // exactly two: the list rows are clan0 and clan1.
    explicit ClanWorld(Visit& visit)
        : lions(visit.simulation.AddClient()), tigers(visit.simulation.AddClient()) {
        // This server is given no clock arguments, so the devices' clock is brought to the real
        // time instead, before anyone signs in. The floor converts the system clock's time to the
        // duration that UtcTime keeps.
        visit.simulation.wallClock->now =
            std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
        const bool persian = visit.language == "fa";
        SignIn(visit, lions, server);
        SignIn(visit, tigers, server);
        Found(visit, lions, persian ? "شیرها" : "Lions",
              persian ? "بازی هر شب" : "We play every night", "5");
        Found(visit, tigers, persian ? "ببرها" : "Tigers",
              persian ? "فقط زیدو" : "Trump and nothing else", "2");
        // The creation call has returned by now, but this waits until the founder's own client
        // also shows the page of a clan it belongs to.
        tigers.Tap("TabBar.clan");
        RunOnline(
            visit, [&] { return tigers.Shows("Clan.send"); }, "The founder has no clan page");
    }

    // Declared before the clients, so it is constructed before the constructor's body signs them
    // in. The two references own nothing: the simulation keeps the clients.
    ServerProcess server{QStringList{"--max-calls-per-second", "100000"}};
    Client& lions;
    Client& tigers;
};

// Searches the clans for a text, typed into an empty box, and waits until the list shows what
// the search should find.
void Search(Visit& visit, const QString& text, const std::function<bool()>& found,
            const char* failure) {
    visit.player.Retype("Clan.search", text);
    visit.Tap("Clan.find");
    RunOnline(visit, found, failure);
    visit.Wait(0.5s);
}

}  // namespace

// The shots form one chain. The player has no clan up to clan_provinces, which leaves the
// suggestions and the creation form open to them, and founds one at the start of clan_own, which
// the last shot then uses.
VisitKind ClansVisit() {
    return {
        "clans",
        {
            {"clan_suggested",
             [](Visit& visit) {
                 // The first call to Held builds the world, so both clans exist before the player
                 // signs in. The shot clan_own gets the same object later, and with it the same
                 // server.
                 const ClanWorld& world = visit.Held<ClanWorld>();
                 SignIn(visit, visit.player, world.server);
                 visit.ChooseLanguage();
                 visit.Tap("TabBar.clan");
                 // Rows count from zero, so clan1 showing means that both clans are listed.
                 RunOnline(
                     visit, [&] { return visit.player.Shows("Clan.clan1"); },
                     "No clans were suggested");
                 visit.Wait(0.5s);
             }},
            {"clan_found",
             [](Visit& visit) {
                 Search(
                     visit, visit.language == "fa" ? QStringLiteral("ببر") : QStringLiteral("Tig"),
                     [&] {
                         // Both rows were on the screen before the search, so clan0 alone would
                         // satisfy the wait at once. Only the loss of clan1 tells that the list
                         // has changed to the single match.
                         return visit.player.Shows("Clan.clan0") &&
                                !visit.player.Shows("Clan.clan1");
                     },
                     "The search found nothing");
             }},
            // The same list when no clan answers the search.
            {"clan_none_found",
             [](Visit& visit) {
                 // Neither letter occurs in the names or descriptions that ClanWorld gives its
                 // clans in that language.
                 Search(
                     visit, visit.language == "fa" ? QStringLiteral("ژ") : QStringLiteral("x"),
                     [&] { return visit.player.Shows("Clan.empty"); },
                     "An empty search showed no word of it");
             }},
            {"clan_info",
             [](Visit& visit) {
                 // The search before this one left the list empty, so the suggestions have to be
                 // fetched again before a clan's info can be opened.
                 visit.Tap("Clan.suggestions");
                 RunOnline(
                     visit, [&] { return visit.player.Shows("Clan.clan1"); },
                     "The suggestions did not come back");
                 visit.Tap("Clan.clan0.info");
                 RunOnline(
                     visit, [&] { return visit.player.Shows("ClanInfo.member0"); },
                     "The clan's info showed no member");
                 visit.Wait(0.5s);
             }},
            {"clan_member_tooltip",
             [](Visit& visit) {
                 visit.Tap("ClanInfo.member0");
                 visit.Await("ClanInfo.memberTip");
                 visit.Wait(0.3s);
             }},
            {"clan_report",
             [](Visit& visit) {
                 visit.Tap("ClanInfo.memberTip.report");
                 visit.Await("ClanReport");
                 visit.Tap("ClanReport.reason0");
                 visit.Wait(0.3s);
             }},
            // The player founds a closed clan by the form.
            {"clan_create",
             [](Visit& visit) {
                 Client& player = visit.player;
                 const bool persian = visit.language == "fa";
                 // Steps back twice, past the report and the clan's info, to the clan page that
                 // holds Clan.create. The waits let each one close before the next input.
                 player.PressBack();
                 visit.Wait(0.5s);
                 player.PressBack();
                 visit.Wait(0.5s);
                 {
                     const Engine::Scope scope(player.engine());
                     // Adds coins ahead of the purchase that clan_own makes with ClanCreate.buy.
                     // The scope makes the player's engine the current one, since several clients
                     // run in this process.
                     EconomyServices::CurrencyService().IncreaseCurrencyBalance("coin", 5000);
                 }
                 visit.Tap("Clan.create");
                 visit.Await("ClanCreate");
                 visit.Tap("ClanCreate.name");
                 player.Type(persian ? "عقاب‌ها" : "Eagles");
                 visit.Tap("ClanCreate.description");
                 player.Type(persian ? "هر شب یک دست زیدو، با هم."
                                     : "A hand of trump every night, together.");
                 // One step on from the type that the form starts with. A closed clan matters
                 // later: it is why the other player's Join arrives as a request to be answered.
                 visit.Tap("ClanCreate.type.next");
                 visit.Tap("ClanCreate.badge3");
                 visit.Wait(0.3s);
             }},
            TapTo("clan_provinces", "ClanCreate.province", 0.3s),
            // Another player asks to join the founded clan, and the founder sees the request
            // with its answers, and writes.
            {"clan_own",
             [](Visit& visit) {
                 Client& player = visit.player;
                 const QString hello = visit.language == "fa" ? "سلام به همه" : "Hello everyone";
                 visit.Tap("ClanCreate.province_23");
                 visit.Tap("ClanCreate.buy");
                 RunOnline(
                     visit,
                     [&] {
                         // The order counts: Item is asked for only once Shows has found the
                         // button. Showing is not enough here, because the shot goes on to tap it.
                         return player.Shows("Clan.send") &&
                                player.Item("Clan.send").property("available").toBool();
                     },
                     "The founded clan's page did not open");
                 Client& asker = visit.simulation.AddClient();
                 SignIn(visit, asker, visit.Held<ClanWorld>().server);
                 std::string clanId;
                 {
                     // The id is read from the founder's context and copied out, because the
                     // joining runs under another client's engine.
                     const Engine::Scope scope(player.engine());
                     clanId = Contexts::instance(player.engine())
                                  .core.Holder<clan::MyClan>()
                                  .Get<clan::Clan>()
                                  .clanId;
                 }
                 {
                     const Engine::Scope scope(asker.engine());
                     // The outcome is dropped on purpose of the wait below, which looks for the
                     // request in the founder's own message list and so covers the whole way
                     // through the server.
                     asker.engine().detached.Run([](std::string clanId) -> Task {
                         BackendOutcome<api::Nothing> joined;
                         co_await Service<IClans>().Join(std::move(clanId), joined);
                     }(clanId));
                 }
                 RunOnline(
                     visit,
                     [&] {
                         for (const QVariant& row :
                              player.Item("Clan.messages").property("model").toList()) {
                             if (row.toMap()["kind"] == 10) {
                                 return true;
                             }
                         }
                         return false;
                     },
                     "The join request did not come");
                 visit.Tap("Clan.chatInput");
                 player.Type(hello);
                 visit.Tap("Clan.send");
                 RunOnline(
                     visit, [&] { return player.ShowsText(hello); },
                     "The message did not come back");
                 visit.Wait(0.5s);
             }},
            // The founder's tooltip on the one who asks.
            {"clan_own_member_tooltip",
             [](Visit& visit) {
                 // Row of the member who is not the player, or -1 while there is none. With the
                 // player in row 0 and the other in row 1 it becomes 1, and Clan.member1 is
                 // tapped. Searching by `self` keeps the shot independent of the order of the
                 // list.
                 int asker = -1;
                 RunOnline(
                     visit,
                     [&] {
                         const QVariantList rows =
                             visit.player.Item("Clan.members").property("model").toList();
                         for (int row = 0; row < rows.size(); ++row) {
                             if (!rows[row].toMap()["self"].toBool()) {
                                 asker = row;
                             }
                         }
                         return asker >= 0;
                     },
                     "The one who asks has no row");
                 visit.Tap(QString("Clan.member%1").arg(asker));
                 visit.Await("Clan.memberTip");
                 visit.Wait(0.3s);
             }},
        }};
}

}  // namespace zidu::screens
