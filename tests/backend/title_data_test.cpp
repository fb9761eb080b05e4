/*
 * Runs title data, a map of text values by key, through a launched game and checks the settings
 * that come out of it. A test hands over values either through the backend client or by replacing
 * the BackendTitleData component, steps the simulation, then reads the resulting components,
 * singletons or menu buttons. State carries over between arrivals within a test, so the order of
 * the calls matters: later values are judged against what earlier ones left behind.
 */
#include "shell/components/title_data.h"

#include "backend/game_backend.h"
#include "monetisation/store/purchase_manager.h"
#include "platform/rooms/online/room_server_settings.h"
#include "shell/components/backend.h"
#include "shell/services/exchange_rate_service.h"
#include "shell/zidu_app.h"
#include "support/game_test.h"

namespace zidu {
namespace {

class TitleDataTest : public GameTest {
protected:
    // The asset is overridden before the launch so that the game starts as version 1.4.0, the
    // version that the OnlineGame cases below name or miss.
    TitleDataTest() {
        player.OverrideAsset("config/BuildRuntimeInfoSettings.json",
                             R"({"Version": "1.4.0", "BuildId": "140"})");
        player.Launch();
    }

    // As the backend client's first answer.
    void Arrive(GameBackend::TitleData values) {
        // This sets the client's own copy. The steps let the game take it over into
        // BackendTitleData and apply the keys, so a test can read the settings as soon as this
        // returns.
        GameBackend::instance(player.engine()).titleData = std::move(values);
        simulation.Step(2);
    }
    // A later arrival, which the client itself never makes.
    void ArriveAgain(GameBackend::TitleData values) {
        // Goes past the client: the component is replaced directly, and one step is enough for the
        // new values to be applied. The client's titleData keeps whatever it held.
        core().Holder<BackendEntity>().Replace<BackendTitleData>(std::move(values));
        simulation.Step(1);
    }
    // Flattens each prize entity into table key, first rank, last rank and item name, so that
    // whole tables compare with a plain vector. The rows come in the order in which the core
    // yields them.
    std::vector<std::tuple<std::string, int, int, std::string>> PrizeRows() {
        std::vector<std::tuple<std::string, int, int, std::string>> rows;
        for (const CoreEntity row : core().With<PrizeContent>()) {
            rows.emplace_back(row.Get<PrizeContent>().value, row.Get<RankFrom>().value,
                              row.Get<RankTo>().value, row.Get<RankItemPrize>().value);
        }
        return rows;
    }
};

TEST_F(TitleDataTest, EveryKnownKeyIsAppliedOnceTheClientHoldsTheTitleData) {
    // PurchaseManager::instance() below is not given an engine, unlike the GameBackend lookup in
    // Arrive, so this player is made the current one first.
    player.MakeCurrent();
    simulation.Wait(2s);
    EXPECT_FALSE(core().Has<DollarExchangeRate>()) << "nothing before the title data arrives";

    Arrive({{"DollarExchangeRate", "650000"},
            {"VerifyPurchaseWithServerAddress",
             R"({"isEnable": true, "serverAddress": "verify.example", "port": "8443"})"},
            {"MarketPurchaseFee", R"({"gem_pack_small": 5})"},
            {"BannerSetting", "not JSON {"},
            {"WinnerCoinWeekly", R"({"PrizeContent": [{"From": 1, "To": 1, "ItemName": "Coin5000"},
                                                      {"From": 2, "To": 3, "ItemName": "Coin2500"},
                                                      {"From": 4, "To": 10, "ItemName": "Coin1000"}]})"},
            {"SomethingElse", "ignored"}});
    // The raw map keeps all six entries, the unknown "SomethingElse" among them.
    EXPECT_EQ(core().Get<BackendTitleData>().values.size(), 6u);
    EXPECT_EQ(core().Get<DollarExchangeRate>().value, 650'000);
    // The rate lands in two places, the component and the purchase manager, and both must agree.
    EXPECT_EQ(PurchaseManager::instance().usdToIRRExchangeRate, 650'000);
    const auto& verify = core().Get<VerifyPurchaseWithServer>();
    EXPECT_TRUE(verify.isEnable);
    EXPECT_EQ(verify.server, "verify.example");
    EXPECT_EQ(verify.port, "8443");
    EXPECT_EQ(core().Get<MarketPurchaseFee>().values,
              (std::map<std::string, std::int32_t>{{"gem_pack_small", 5}}));
    // The banner is taken as raw text, so a value that is no JSON is still applied unchanged.
    EXPECT_EQ(core().Get<BannerSetting>().value, "not JSON {");
    using Row = std::tuple<std::string, int, int, std::string>;
    // Each element of the PrizeContent array becomes an entity of its own that carries the title
    // data key as its table name.
    EXPECT_EQ(PrizeRows(), (std::vector<Row>{{"WinnerCoinWeekly", 1, 1, "Coin5000"},
                                             {"WinnerCoinWeekly", 2, 3, "Coin2500"},
                                             {"WinnerCoinWeekly", 4, 10, "Coin1000"}}));

    // With the same title data still in place, another second must not add the three rows again.
    simulation.Wait(1s);
    EXPECT_EQ(PrizeRows().size(), 3u);
}

TEST_F(TitleDataTest, AnEmptyOrUnreadableValueLeavesTheLastSetting) {
    Arrive({{"DollarExchangeRate", "600000"},
            {"BannerSetting", "banner"},
            {"WinnerCoinWeekly", R"({"PrizeContent": [{"From": 1, "To": 1, "ItemName": "A"}]})"}});
    // "6e5" equals 600000 as a number but is not an integer text, so it is refused and logged. The
    // empty banner is skipped, the fee that is no number rejects its whole map, and the empty
    // prize array neither adds nor removes rows.
    ArriveAgain({{"DollarExchangeRate", "6e5"},
                 {"BannerSetting", ""},
                 {"MarketPurchaseFee", R"({"gem": "five"})"},
                 {"WinnerCoinWeekly", R"({"PrizeContent": []})"}});
    EXPECT_EQ(core().Get<DollarExchangeRate>().value, 600000);
    EXPECT_EQ(core().Get<BannerSetting>().value, "banner");
    EXPECT_FALSE(core().Has<MarketPurchaseFee>());
    EXPECT_EQ(PrizeRows().size(), 1u);
    EXPECT_EQ(TakeLogged("\"DollarExchangeRate\" does not read"), 1);
    EXPECT_EQ(TakeLogged("\"MarketPurchaseFee\" does not read"), 1);

    ArriveAgain(
        {{"WinnerCoinWeekly", R"({"PrizeContent": [{"From": 2, "To": 2, "ItemName": "B"}]})"}});
    // One row from the first table plus one from this one makes two: a new table is added to the
    // old rows and does not replace them.
    EXPECT_EQ(PrizeRows().size(), 2u) << "earlier rows stay";
}

TEST_F(TitleDataTest, TheRoomSettingsFollowTheServerUnlessItSendsThemToTheCloud) {
    // The reference is taken once and read after each arrival, so the settings have to change in
    // place.
    const RoomServerSettings& rooms = RoomServerSettings::instance(player.engine());
    EXPECT_TRUE(rooms.useNameServer) << "the server the game was started with";

    // Without useCloud the sent address wins: the name server is switched off, and the "WebSocket"
    // protocol gives a ws URL built from host and port.
    Arrive({{"PhotonSetting",
             R"({"serverAddress": "rooms.example", "port": 7413, "protocol": "WebSocket"})"}});
    EXPECT_FALSE(rooms.useNameServer);
    EXPECT_EQ(rooms.Redirection(), QUrl("ws://rooms.example:7413"));

    // With useCloud the address and port are dropped, although they are sent, and go back to ""
    // and 0. The appId and protocol are still taken over, and there is no redirection.
    ArriveAgain({{"PhotonSetting",
                  R"({"serverAddress": "rooms.example", "port": 7413, "protocol": "wss",
                      "appId": "zidu", "useCloud": true})"}});
    EXPECT_TRUE(rooms.useNameServer);
    EXPECT_EQ(rooms.server, "");
    EXPECT_EQ(rooms.port, 0);
    EXPECT_EQ(rooms.appId, "zidu");
    EXPECT_EQ(rooms.protocol, RoomProtocol::SecureWebSocket);
    EXPECT_EQ(rooms.Redirection(), std::nullopt);

    ArriveAgain({{"PhotonSetting", R"({"serverAddress": "rooms.example", "protocol": "TCP"})"}});
    EXPECT_EQ(rooms.protocol, RoomProtocol::Tcp);
    EXPECT_EQ(rooms.Redirection(), std::nullopt) << "no WebSocket speaks it";
    EXPECT_EQ(TakeLogged("is not a WebSocket server"), 1);
}

// The button hides only when isEnable is false and the version equals the running 1.4.0.
TEST_F(TitleDataTest, TheServerClosesTheOnlineGameOnlyToTheBuildItNames) {
    struct Case {
        std::string value;
        bool shown;
    };
    // The first four cases alternate between hidden and shown, so each has to change what the one
    // before left. The last has no version, which matches no build, so the button stays shown.
    for (const Case& test : {
             Case{R"({"isEnable": false, "version": "1.4.0"})", false},
             Case{R"({"isEnable": false, "version": "1.3.9"})", true},
             Case{R"({"isEnable": false, "version": "1.4.0"})", false},
             Case{R"({"isEnable": true, "version": "1.4.0"})", true},
             Case{R"({"isEnable": false})", true},
         }) {
        ArriveAgain({{"OnlineGame", test.value}});
        EXPECT_EQ(player.Shows("MainMenu.playOnline"), test.shown) << test.value;
    }
    // The button is hidden first, because only then can the next arrival, which lacks the key,
    // show that the earlier state is kept.
    ArriveAgain({{"OnlineGame", R"({"isEnable": false, "version": "1.4.0"})"}});
    ArriveAgain({{"PhotonSetting", "{}"}});
    EXPECT_FALSE(player.Shows("MainMenu.playOnline")) << "without the key, nothing changes";
}

}  // namespace
}  // namespace zidu
