#include "screens/visits.h"

#include <fmt/format.h>

#include <QCoreApplication>
#include <algorithm>
#include <thread>

#include "backend/dovrek_nakama_service.h"
#include "backend/title_data_features.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "shell/components/cards.h"
#include "shell/components/clans.h"
#include "shell/components/players.h"
#include "shell/components/statistics.h"
#include "shell/components/turns.h"
#include "shell/dovrek_app.h"
#include "shell/services/gf_service.h"
#include "shell/services/reward_view.h"
#include "support/harness/server_process.h"
#include "support/harness/table_hands.h"

namespace zidu::screens {
namespace {

struct SilentProbe final : ReachabilityProbe {
    void Check(Answer answer) override { unanswered.push_back(std::move(answer)); }

    std::vector<Answer> unanswered;
};

// In the order of the shop's tabs.
const std::vector<std::string> kShopTabs{"shop_backs",    "shop_avatars", "shop_frames",
                                         "shop_tables",   "shop_emotes",  "shop_phrases",
                                         "shop_boosters", "shop_packs"};

std::vector<std::string> MenuScreens() {
    std::vector<std::string> screens{"loading",  "main_menu",  "tooltip",
                                     "settings", "statistics", "profile"};
    screens.insert(screens.end(), kShopTabs.begin(), kShopTabs.end());
    screens.insert(screens.end(), {"buy_item", "bought", "not_enough_currency", "pack_not_bought",
                                   "profile_refused", "profile_saved"});
    return screens;
}

void Menus(Visit& visit) {
    Client& player = visit.player;
    // A language chosen before shows on the loading screen of the next start.
    if (visit.language != "en") {
        visit.Launch();
        player.Quit();
    }
    player.Start();
    visit.simulation.Step(2);
    visit.Shoot("loading");
    if (!visit.simulation.RunUntil([&] { return !player.IsLoading(); })) {
        throw std::runtime_error("The loading screen stayed");
    }
    visit.Wait(1s);
    visit.Shoot("main_menu");
    visit.TapAndShoot("TopBar.coins.hint", "tooltip");
    visit.Wait(6s);

    visit.TapAndShoot("TopBar.settings", "settings");
    player.PressBack();
    visit.TapAndShoot("MainMenu.statistics", "statistics");
    player.PressBack();
    visit.TapAndShoot("TabBar.profile", "profile", 0.3s);

    visit.Tap("TabBar.shop");
    for (size_t tab = 0; tab < kShopTabs.size(); ++tab) {
        visit.TapAndShoot(QString("Shop.tabs.%1").arg(tab), kShopTabs[tab], 0.3s);
    }
    visit.Tap("Shop.tabs.0");
    visit.TapAndShoot("Shop.backCard_2", "buy_item");
    visit.TapAndShoot("BuyItem.buy", "bought", 0.5s);
    player.PressBack();

    // The first back that costs more gems than a new player has.
    for (int flicks = 0; flicks < 30 && !player.Shows("Shop.backCard_23"); ++flicks) {
        player.Drag(QPointF(540, 1600), {540, 900});
    }
    visit.Wait(1s);
    visit.Tap("Shop.backCard_23");
    visit.TapAndShoot("BuyItem.buy", "not_enough_currency");
    visit.Tap("NotEnoughCurrency.ok");
    visit.TapAndShoot("Shop.coin1", "pack_not_bought");
    player.PressBack();

    // Last, since the name shows on every screen.
    visit.Tap("TabBar.profile");
    visit.Rename("ab");
    visit.Shoot("profile_refused");
    visit.Rename(visit.language == "fa" ? "شیرین" : "Shirin");
    visit.Shoot("profile_saved");
}

void DailyGift(Visit& visit) {
    Client& player = visit.player;
    // The harness keeps the gift away from other visits.
    remove_all(player.options.engine.assetOverrides);
    player.Launch();
    visit.Await("CardDailyGift");
    if (visit.language != "en") {
        player.PressBack();
        visit.ChooseLanguage();
        visit.Tap("MainMenu.dailyGift");
        visit.Wait(0.5s);
    }
    visit.Shoot("daily_gift");
    visit.TapAndShoot("DailyGift.shuffle", "daily_gift_shuffled", 2s);
    visit.Tap("DailyGift.card0");
    visit.Await("DailyGift.collect", 10s, 1s);
    visit.Shoot("daily_gift_result");
    visit.TapAndShoot("DailyGift.collect", "daily_gift_collected");
    visit.Wait(2s);
    visit.TapAndShoot("MainMenu.dailyGift", "daily_gift_taken", 0.5s);
}

void TilePass(Visit& visit) {
    using namespace std::chrono;
    Client& player = visit.player;
    // 1 March at 16:00 falls inside a season, ten days after its start.
    visit.simulation.wallClock->now = UtcTime(sys_days(2026y / 3 / 1).time_since_epoch() + 16h);
    visit.Launch();
    {
        const Engine::Scope scope(player.engine());
        GFService::CurrencyService().IncreaseCurrencyBalance("xp", 1000);
    }
    // The season's start opens the screen over the menu only, which a change of language leaves.
    visit.Wait(0.5s);
    if (!player.Shows("TilePass")) {
        visit.Tap("MainMenu.tilePass");
    }
    visit.Await("TilePassOnBoarding", 30s, 1.5s);
    visit.Shoot("tile_pass_onboarding");
    visit.Tap("TilePassOnBoarding.claim");
    visit.Wait(2s);
    {
        const Engine::Scope scope(player.engine());
        TilePassService::instance(player.engine()).AddTilePass(6);
    }
    // Steps are bought while the screen shows, so it is opened afresh.
    player.PressBack();
    visit.Wait(0.5s);
    visit.Tap("MainMenu.tilePass");
    visit.Wait(5s);
    visit.Shoot("tile_pass");
    visit.TapAndShoot("TilePass.vipShop", "tile_pass_vip_shop", 0.6s);
}

void MapsAndOnline(Visit& visit) {
    Client& player = visit.player;
    visit.Launch();
    visit.TapAndShoot("MainMenu.playOffline", "offline_maps");
    player.PressBack();

    visit.TapAndShoot("MainMenu.playOnline", "online_maps", 0.3s);
    visit.TapAndShoot("Map.comingSoon", "coming_soon");
    visit.Tap("ComingSoon.ok");
    visit.TapAndShoot(QString("Map.%1").arg(MapIds(player, true).front()), "select_booster", 0.3s);
    visit.TapAndShoot("Booster.xp.buy", "booster_xp");
    player.PressBack();
    visit.TapAndShoot("Booster.trophy.buy", "booster_trophy");
    player.PressBack();

    visit.TapAndShoot("SelectBooster.play", "match_searching", 3s);
    GameContext& game = player.contexts().game;
    if (!visit.simulation.RunUntil([&] { return game.Count<BotPlayer>() == 3; })) {
        throw std::runtime_error("No bots came to the table");
    }
    visit.Wait(1s);
    visit.Shoot("match_found");
    if (!visit.simulation.RunUntil([&] { return game.Has<Turn>(); }, 1min)) {
        throw std::runtime_error("The online match did not begin");
    }
    visit.Wait(1s);
    visit.Shoot("table_online");

    player.Relaunch();
    visit.Await("Resume");
    visit.Shoot("resume");
    visit.network.roundTrip = 0.5s;
    visit.Tap("Resume.rejoin");
    visit.Await("Rejoining", 10s, 0.2s);
    visit.Shoot("rejoining");
    if (!visit.simulation.RunUntil([&] { return player.contexts().game.Has<Turn>(); }, 1min)) {
        throw std::runtime_error("The rejoined match did not go on");
    }
    visit.network.roundTrip = {};
    visit.line.Sever();
    visit.Await("ConnectionProblem");
    visit.Shoot("connection_problem");
    visit.Tap("ConnectionProblem.ok");
    visit.Await("MainMenu", 10s, 1s);

    // A server that never answers.
    player.Quit();
    player.options.reachability = std::make_shared<SilentProbe>();
    player.Launch();
    // The match that the cut line ended is offered again, and its popup would hide the check.
    visit.Await("Resume");
    visit.Tap("Resume.giveUp");
    visit.Tap("MainMenu.playOnline");
    visit.Await("ServerCheck", 10s, 1s);
    visit.Shoot("server_check");
    visit.Await("NoInternet");
    visit.Shoot("no_internet");
}

struct ViewMoment {
    std::string_view name;
    const char* view;
    Seconds settle;  // until its entrance has played
};

// The hand's result first lets the last trick be seen, and only then brings in its ribbon.
constexpr ViewMoment kViewMoments[] = {
    {"trump_choice", "SelectZiduView", 0.6s}, {"trump_wait", "WaitForSelectZiduView", 0.6s},
    {"trump_announcement", "ZiduView", 0.6s}, {"hand_result", "SetResultView", 1.3s},
    {"match_result", "GameScoreView", 2s},
};

// An offline match of several hands, so that the player both names the trump and waits for it.
void OfflineMatch(Visit& visit) {
    Client& player = visit.player;
    visit.Launch();
    // So that this match is the fifth, after which the rating form asks.
    player.contexts().core.Replace<TotalGames>(4);
    visit.Tap("MainMenu.playOffline");
    visit.Tap("Map.4");
    visit.Tap("OfflineMaps.play");
    visit.person.Choose(4);

    GameContext& game = player.contexts().game;
    std::vector<std::string> seen;
    const auto unseen = [&](const std::string& moment) {
        return std::ranges::find(seen, moment) == seen.end();
    };
    const auto next = [&]() -> std::string {
        if (unseen("table_deal") && game.Count<CardId>() > 0) {
            return "table_deal";
        }
        for (const ViewMoment& moment : kViewMoments) {
            if (unseen(std::string(moment.name)) && player.Shows(moment.view)) {
                return std::string(moment.name);
            }
        }
        if (unseen("trick") && game.Count<GroundPileState>() >= 2 &&
            !CardsReadyToPlay(player).empty()) {
            return "trick";
        }
        return {};
    };
    while (unseen("match_result")) {
        std::string moment;
        visit.person.PlayUntil([&] { return !(moment = next()).empty(); });
        seen.push_back(moment);
        if (moment == "table_deal") {
            visit.Wait(0.7s);
            visit.Shoot(moment);
        } else if (moment == "trick") {
            // Until the cards have landed.
            visit.Wait(0.8s);
            visit.Shoot("trick");
            visit.TapAndShoot("Table.chat", "chat_picker", 0.3s);
            visit.TapAndShoot("ChatPicker.phrase0", "chat_bubble", 0.5s);
            visit.TapAndShoot("Table.leave", "leave_game", 0.3s);
            visit.Tap("LeaveGame.stay");
        } else {
            visit.Wait(std::ranges::find(kViewMoments, moment, &ViewMoment::name)->settle);
            visit.Shoot(moment);
        }
    }
    visit.Tap("Result.menu");
    visit.Await("RateUs", 30s, 2s);
    visit.Shoot("rate_us");
    visit.TapAndShoot("RateUs.star5", "rate_us_stars");
}

void Notices(Visit& visit) {
    Client& player = visit.player;
    visit.Launch();
    {
        const Engine::Scope scope(player.engine());
        const auto gem = GFService::InventoryService().Find<economy::TradableDefinition>("gem");
        const auto avatar =
            GFService::InventoryService().Find<economy::TradableDefinition>("avatar_2");
        GFService::CurrencyService().IncreaseCurrencyBalance("gem", 50);
        Service<IGFRewardView>().ShowReward({{gem, 50}, {avatar, 1}}, "Image");
    }
    visit.Wait(1.5s);
    visit.Shoot("reward");
    visit.Tap("Reward.claim");
    visit.Wait(2.5s);

    // A save that a player cannot damage on purpose.
    player.Quit();
    const auto save = player.options.engine.dataFolder / "SaveFile.es3";
    ReplaceFile(save, "garbage", Durability::Unsynced);
    player.Launch();
    visit.Await("DamagedSave");
    visit.Shoot("damaged_save");
    visit.Tap("DamagedSave.ok");
}

// The build asks for an update by the rules of the last run, before any server answers.
void Updates(Visit& visit) {
    Client& player = visit.player;
    visit.Launch();
    const auto relaunchWithRules = [&](std::string_view rules) {
        player.engine().preferences.SetString(PrefsKeys::ForceOptionalUpdate, rules);
        player.Relaunch();
    };
    relaunchWithRules("AppVersion-GreaterThan-0-OptionalUpdate");
    visit.Await("ForceOptionalUpdate", 30s, 1.5s);
    visit.Shoot("update_optional");
    relaunchWithRules("AppVersion-GreaterThan-0-ForceUpdate");
    visit.Await("ForceOptionalUpdate", 30s, 1.5s);
    visit.Shoot("update_forced");
    relaunchWithRules("");
}

// The clans live on our real server, which answers in real time: Qt's event loop runs between the
// frames until `done`.
void RunOnline(Visit& visit, const std::function<bool()>& done, const char* what) {
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; !done();) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(what);
        }
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        visit.simulation.Step();
    }
}

void SignIn(Visit& visit, Client& client, const ServerProcess& server) {
    client.options.backend.autoAuthenticated = true;
    client.options.backend.nakamaConfig.ProductionNakamaSetting = {.scheme = "http",
                                                                   .serverAddress = "127.0.0.1",
                                                                   .port = server.url().port(),
                                                                   .serverKey = "defaultkey"};
    client.Launch();
    RunOnline(
        visit,
        [&] {
            const auto& socket = DovrekNakamaService::instance(client.engine()).Socket;
            return client.IsRunning() && socket && socket->IsOpen();
        },
        "A clan player could not sign in");
}

void Found(Visit& visit, Client& founder, const std::string& name, const std::string& about,
           const std::string& badge) {
    auto made = std::make_shared<bool>(false);
    {
        const Engine::Scope scope(founder.engine());
        founder.engine().detached.Run([](Client& founder, std::string name, std::string about,
                                         std::string badge, std::shared_ptr<bool> made) -> Task {
            co_await DovrekNakamaService::instance(founder.engine())
                .CreateGroupAsync(name, about, true, 50, "05", "{}", badge,
                                  [made](const std::string&) { *made = true; }, {});
        }(founder, name, about, badge, made));
    }
    RunOnline(
        visit, [&] { return *made; }, "A clan was not founded");
}

void Clans(Visit& visit) {
    Client& player = visit.player;
    const ServerProcess server(QStringList{"--max-calls-per-second", "100000"});
    visit.simulation.wallClock->now =
        std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
    const bool persian = visit.language == "fa";
    Client& lions = visit.simulation.AddClient();
    Client& tigers = visit.simulation.AddClient();
    SignIn(visit, lions, server);
    SignIn(visit, tigers, server);
    Found(visit, lions, persian ? "شیرها" : "Lions", persian ? "بازی هر شب" : "We play every night",
          "5");
    Found(visit, tigers, persian ? "ببرها" : "Tigers",
          persian ? "فقط زیدو" : "Trump and nothing else", "2");
    tigers.Tap("TabBar.clan");
    RunOnline(
        visit, [&] { return tigers.Shows("Clan.send"); }, "The founder has no clan page");

    SignIn(visit, player, server);
    visit.ChooseLanguage();
    visit.Tap("TabBar.clan");
    RunOnline(
        visit, [&] { return player.Shows("Clan.clan1"); }, "No clans were suggested");
    visit.Wait(0.5s);
    visit.Shoot("clan_suggested");

    visit.Tap("Clan.search");
    player.Type(persian ? "ببر" : "Tig");
    visit.Tap("Clan.find");
    RunOnline(
        visit, [&] { return player.Shows("Clan.clan0") && !player.Shows("Clan.clan1"); },
        "The search found nothing");
    visit.Wait(0.5s);
    visit.Shoot("clan_found");

    visit.Tap("Clan.clan0.info");
    RunOnline(
        visit, [&] { return player.Shows("ClanInfo.member0"); },
        "The clan's info showed no member");
    visit.Wait(0.5s);
    visit.Shoot("clan_info");
    visit.Tap("ClanInfo.member0.report");
    visit.Await("ClanReport");
    visit.Tap("ClanReport.reason0");
    visit.Wait(0.3s);
    visit.Shoot("clan_report");
    player.PressBack();
    visit.Wait(0.5s);
    player.PressBack();
    visit.Wait(0.5s);

    // The player founds a closed clan by the form.
    {
        const Engine::Scope scope(player.engine());
        GFService::CurrencyService().IncreaseCurrencyBalance("coin", 5000);
    }
    visit.Tap("Clan.create");
    visit.Await("ClanCreate");
    visit.Tap("ClanCreate.name");
    player.Type(persian ? "عقاب‌ها" : "Eagles");
    visit.Tap("ClanCreate.description");
    player.Type(persian ? "هر شب یک دست زیدو، با هم." : "A hand of trump every night, together.");
    visit.Tap("ClanCreate.type.next");
    visit.Tap("ClanCreate.badge3");
    visit.Wait(0.3s);
    visit.Shoot("clan_create");
    visit.TapAndShoot("ClanCreate.province", "clan_provinces", 0.3s);
    visit.Tap("ClanCreate.province_23");
    visit.Tap("ClanCreate.buy");
    RunOnline(
        visit,
        [&] {
            return player.Shows("Clan.send") &&
                   player.Item("Clan.send").property("available").toBool();
        },
        "The founded clan's page did not open");

    // Another player asks to join it, and the founder sees the request with its answers.
    Client& asker = visit.simulation.AddClient();
    SignIn(visit, asker, server);
    std::string clanId;
    {
        const Engine::Scope scope(player.engine());
        clanId = Contexts::instance(player.engine())
                     .core.Holder<clan::MyClan>()
                     .Get<clan::Clan>()
                     .clanId;
    }
    {
        const Engine::Scope scope(asker.engine());
        asker.engine().detached.Run(
            DovrekNakamaService::instance(asker.engine()).JoinGroup(clanId, [](const std::string&) {
            }));
    }
    RunOnline(
        visit,
        [&] {
            for (const QVariant& row : player.Item("Clan.messages").property("model").toList()) {
                if (row.toMap()["kind"] == 10) {
                    return true;
                }
            }
            return false;
        },
        "The join request did not come");
    visit.Tap("Clan.chatInput");
    player.Type(persian ? "سلام به همه" : "Hello everyone");
    visit.Tap("Clan.send");
    RunOnline(
        visit, [&] { return player.ShowsText(persian ? "سلام به همه" : "Hello everyone"); },
        "The message did not come back");
    visit.Wait(0.5s);
    visit.Shoot("clan_own");
}

}  // namespace

std::span<const VisitKind> Visits() {
    static const std::vector<VisitKind> kinds{
        {"menus", MenuScreens(), Menus},
        {"gift",
         {"daily_gift", "daily_gift_shuffled", "daily_gift_result", "daily_gift_collected",
          "daily_gift_taken"},
         DailyGift},
        {"maps",
         {"offline_maps", "online_maps", "coming_soon", "select_booster", "booster_xp",
          "booster_trophy", "match_searching", "match_found", "table_online", "resume", "rejoining",
          "connection_problem", "server_check", "no_internet"},
         MapsAndOnline},
        {"match",
         {"table_deal", "trump_choice", "trump_wait", "trump_announcement", "trick", "chat_picker",
          "chat_bubble", "leave_game", "hand_result", "match_result", "rate_us", "rate_us_stars"},
         OfflineMatch},
        {"pass", {"tile_pass_onboarding", "tile_pass", "tile_pass_vip_shop"}, TilePass},
        {"notices", {"reward", "damaged_save"}, Notices},
        {"updates", {"update_optional", "update_forced"}, Updates},
        {"clans",
         {"clan_suggested", "clan_found", "clan_info", "clan_report", "clan_create",
          "clan_provinces", "clan_own"},
         Clans},
    };
    return kinds;
}

}  // namespace zidu::screens
