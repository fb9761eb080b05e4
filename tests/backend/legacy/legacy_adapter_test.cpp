/*
 * Runs the legacy adapter's features beside a launched game, with the in-memory client in place of
 * a server. The fixture launches the game and creates the service and the client; Run builds the
 * feature tree and executes it on each simulation step, and SignIn adds the frames that the login
 * chain needs. Tests put server data in the client or raise request components on entities, step
 * the simulation, then read both the entities and the client's request logs. Since answers come a
 * frame later, the number of steps before each check is part of the test.
 */
#include <gmock/gmock.h>

#include "app/composition.h"
#include "backend/backend_credentials.h"
#include "backend/legacy/in_memory_legacy_client.h"
#include "backend/legacy/legacy_components.h"
#include "backend/legacy/legacy_features.h"
#include "backend/legacy/legacy_service.h"
#include "backend/legacy/support_views.h"
#include "backend/title_data_features.h"
#include "economy/foundation/zidu_economy_init.h"
#include "monetisation/ads/house_ad_service.h"
#include "platform/rooms/online/room_server_settings.h"
#include "shell/components/destroyed.h"
#include "shell/components/title_data.h"
#include "shell/components/update_check.h"
#include "shell/services/notification_service.h"
#include "support/game_test.h"

namespace zidu::legacy {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Must equal the BuildId in the asset that the fixture overrides, since the tests compare it with
// the AppVersion statistic.
constexpr int kBuild = 140;

class LegacyAdapterTest : public GameTest {
protected:
    // The asset is overridden before Launch so that the game starts with this build. The
    // credentials need the engine's data folder, so they follow it, and their device id must match
    // the key used in Me(). Setting the id puts the player in the client's map, so the first login
    // finds an existing account rather than making a new one.
    LegacyAdapterTest() {
        player.OverrideAsset("config/BuildRuntimeInfoSettings.json",
                             R"({"Version": "1.4.0", "BuildId": "140"})");
        player.Launch();
        BackendCredentials(player.engine().dataFolder)
            .SetString(BackendCredentials::kDeviceId, "device-1");
        const Engine::Scope scope(player.engine());
        // The game as built holds none, or a second would throw.
        service.emplace();
        client.emplace();
        Me().id = "PLAYER1";
    }
    // The service is reset here because members are otherwise destroyed after the body, when the
    // scope on the engine has already closed.
    ~LegacyAdapterTest() override {
        const Engine::Scope scope(player.engine());
        service.reset();
    }

    // The adapter's root group and the groups that no group adds, over the in-memory backend, run
    // at the start of every frame of the game.
    void Run() {
        const Engine::Scope scope(player.engine());
        tree.emplace(LegacyFeature());
        tree->Add(LegacyEconomyFeature());
        tree->Add(LegacyPurchaseFeature());
        tree->Add(LegacySupportFeature());
        tree->Add(ServerFunctionFeature());
        tree->Initialize();
        // The step runs long after Run has returned and its scope has closed, so the callback
        // opens one of its own.
        simulation.onStep.Subscribe(running, [this] {
            const Engine::Scope scope(player.engine());
            tree->Execute();
        });
    }
    void SignIn() {
        Run();
        // The login's answer takes a frame, and the requests that follow from it take more.
        simulation.Step(4);
    }

    CoreEntity Account() { return core().Holder<Legacy>(); }
    // Bound to "device-1" and creates the player if missing, so it works before the sign-in,
    // unlike the client's own Me(), which needs a session.
    InMemoryLegacyClient::Player& Me() { return client->players["device-1"]; }

    std::optional<LegacyService> service;
    std::optional<InMemoryLegacyClient> client;
    std::optional<Feature> tree;
    // Declared last and so destroyed first, ahead of the tree that the step callback executes.
    Owner running;
};

// Run is not called here, so whatever happens comes from the game and from the service alone.
TEST_F(LegacyAdapterTest, TheGameAsBuiltHoldsNoneOfItAndItsServiceOnlyKeepsThePushToken) {
    simulation.Wait(2s);
    EXPECT_FALSE(core().Has<Legacy>());
    EXPECT_EQ(core().Count<LegacyAuthenticate>() + core().Count<LegacyTitleData>() +
                  core().Count<LegacyUserAccountInfo>(),
              0);
    {
        const Engine::Scope scope(player.engine());
        const std::vector<std::string_view> names = AllFeature().SystemNames();
        for (const std::string_view legacy :
             {"DeviceAuthenticateLegacySystem", "SendAppVersionStatisticsSystem",
              "InstantUpdatePlayerStatisticsSystem",
              "UpdateRoomServerSettingWithTitleDataSystem"}) {
            EXPECT_THAT(names, Not(testing::Contains(HasSubstr(legacy))));
        }
        // Raised under a scope and without the adapter's tree: the service stores the token, but
        // no entity receives it.
        Service<IZiduNotificationService>().pushTokenReceived.Raise("push-1");
    }
    EXPECT_EQ(service->pushNotificationToken, "push-1");
    EXPECT_EQ(core().Count<PushNotificationToken>(), 0);

    // The legacy destroy flags are cleaned up by the game's own systems, as the adapter's tree is
    // not running. One step must remove all four entities, whichever flag they carry, and the
    // listener must still be told.
    const CoreEntity gone = core().Create().Raise<CoreDestroyed>();
    const GameEntity alsoGone = game().Create().Raise<GameDestroyed>();
    const CoreEntity retired = core().Create().Raise<CoreLegacyDestroyed>();
    const GameEntity alsoRetired = game().Create();
    bool told = false;
    alsoRetired.On<GameLegacyDestroyed>(running, [&](GameEntity) { told = true; });
    alsoRetired.Raise<GameLegacyDestroyed>();
    simulation.Step(1);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(alsoGone);
    EXPECT_FALSE(retired);
    EXPECT_FALSE(alsoRetired);
    EXPECT_TRUE(told);
}

TEST_F(LegacyAdapterTest, TheHouseAdsWouldTakeTheirConfigurationFromItsTitleData) {
    const HouseAdService& houseAds = HouseAdService::instance(player.engine());
    const size_t shipped = houseAds.serverData().priorities.size();
    const std::string config =
        R"({"isEnable": true, "prioritys": [{"gameName": "x", "marketLinks": []}]})";
    client->titleData = {{"HouseAdData", config}};
    SignIn();
    // Guards the next check: had the shipped configuration held exactly one entry, a count of 1
    // would not show that the title data was taken.
    EXPECT_NE(shipped, 1U);
    EXPECT_EQ(houseAds.serverData().priorities.size(), 1U);
    EXPECT_EQ(player.engine().preferences.GetString(HouseAdService::legacyKey), config);
}

// The token is raised before Run, so it has to wait in the service until there is an account to
// register it for.
TEST_F(LegacyAdapterTest, TheSignInBringsTheAccountTheTitleDataAndTheUpdateCheck) {
    Me().displayName = "Shirin";
    // The server knows build 139 while the game is build 140, so one AppVersion update is due.
    // Wins is there to show that other statistics are not sent along.
    Me().statistics = {{"AppVersion", kBuild - 1, 3}, {"Wins", 4, 0}};
    Me().data = {{"theme", {.value = "night"}}};
    {
        const Engine::Scope scope(player.engine());
        Service<IZiduNotificationService>().pushTokenReceived.Raise("push-1");
    }
    Run();
    // Set after Run yet seen by the login, because the login reads the title data when it is
    // requested, in one of the frames below.
    client->titleData = {
        {"DollarExchangeRate", "600000"},
        {"ForceOptionalUpdate", "AppVersion-LessThan-141-ForceUpdate"},
        {"PhotonSetting",
         R"({"serverAddress": "rooms.example", "port": 7413, "protocol": "WebSocket"})"},
        {"MarketPurchaseFee", R"({"gem": 2})"},
        {"WinnerCoinWeekly",
         R"({"PrizeContent": [{"From": 1, "To": 1, "ItemName": "Coin5000"}]})"}};
    // Nothing in this test asks for the store; the adapter requests it by this name as part of the
    // sign-in.
    client->stores["store"] = {{.itemId = "gem_pack_small"}};
    simulation.Step(4);

    ASSERT_EQ(client->logins.size(), 1u);
    const LoginWithAndroidDeviceIDRequest& login = client->logins[0];
    EXPECT_EQ(login.androidDeviceId, "device-1");
    EXPECT_TRUE(login.createAccount);
    EXPECT_EQ(login.titleId, "ZIDU");
    EXPECT_TRUE(login.infoRequestParameters.getTitleData &&
                login.infoRequestParameters.getUserInventory &&
                login.infoRequestParameters.getUserAccountInfo);

    const CoreEntity account = Account();
    EXPECT_TRUE(account.Has<LegacyAuthenticate>());
    EXPECT_EQ(account.Get<LegacyId>().value, Me().id);
    // The account was put in the client by the fixture, so the login did not create it.
    EXPECT_FALSE(account.Get<LegacyNewPlayer>().value);
    EXPECT_EQ(account.Get<LegacyUserDisplayName>().value, "Shirin");
    EXPECT_EQ(account.Get<LegacyUserData>().value.at("theme").value, "night");
    EXPECT_EQ(game().Count<LegacyLoginResult>(), 0) << "a result with title data is retired";

    EXPECT_EQ(core().Get<DollarExchangeRate>().value, 600000);
    EXPECT_EQ(core().Get<MarketPurchaseFee>().values.at("gem"), 2);
    // The WebSocket protocol becomes the ws scheme, and the address and port are joined into one
    // URL.
    EXPECT_EQ(RoomServerSettings::instance(player.engine()).Redirection(),
              QUrl("ws://rooms.example:7413"));
    EXPECT_EQ(core().Count<PrizeContent>(), 1);
    // The rule reads AppVersion less than 141, and the build is 140, so the update is forced.
    EXPECT_EQ(core().Holder<CurrentGameVersion>().Get<UpdateType>().value,
              UpdateTypeEnum::ForceUpdate);
    EXPECT_EQ(player.engine().preferences.GetString(PrefsKeys::ForceOptionalUpdate),
              "AppVersion-LessThan-141-ForceUpdate");

    // The build number goes out once, as the server did not have it.
    ASSERT_EQ(client->updates.size(), 1u);
    EXPECT_THAT(client->updates[0].statistics,
                ElementsAre(AllOf(Field(&StatisticUpdate::statisticName, "AppVersion"),
                                  Field(&StatisticUpdate::value, kBuild))));
    EXPECT_EQ(client->pushTokens, std::vector<std::string>{"push-1"});

    // The store's answer becomes a store entity.
    ASSERT_EQ(core().Count<CoreLegacyStoreId>(), 1);
    const CoreEntity store = core().With<CoreLegacyStoreId>().front();
    EXPECT_EQ(store.Get<CoreLegacyStoreId>().value, "store");
    EXPECT_EQ(store.Get<LegacyStoreItems>().value.at(0).itemId, "gem_pack_small");
}

TEST_F(LegacyAdapterTest, ABuildNumberThatTheServerKnowsIsNotSentAgain) {
    Me().statistics = {{"AppVersion", kBuild, 3}};
    SignIn();
    // Shows that the sign-in did complete; without it, an empty update list could just mean that
    // nothing ran.
    EXPECT_TRUE(Account().Has<LegacyAuthenticate>());
    EXPECT_THAT(client->updates, IsEmpty());
}

// The tests before this one raise the token ahead of the sign-in; here the account already exists,
// so the token must reach both the account and the client within two frames.
TEST_F(LegacyAdapterTest, APushTokenAfterTheSignInIsRegisteredAndAnEmptyOneNever) {
    SignIn();
    EXPECT_THAT(client->pushTokens, IsEmpty());
    {
        const Engine::Scope scope(player.engine());
        service->OnPushTokenReceived("");
    }
    simulation.Step(2);
    EXPECT_THAT(client->pushTokens, IsEmpty());
    {
        const Engine::Scope scope(player.engine());
        service->OnPushTokenReceived("push-2");
    }
    simulation.Step(2);
    EXPECT_EQ(Account().Get<PushNotificationToken>().value, "push-2");
    EXPECT_EQ(client->pushTokens, std::vector<std::string>{"push-2"});
}

TEST_F(LegacyAdapterTest, PendingStatisticsGoOneBatchAtATimeAndOnlyWhatTheServerLacks) {
    SignIn();
    // The sign-in has sent the build number itself, as this player had no AppVersion statistic.
    // Clearing the log lets the counts below start from zero.
    client->updates.clear();
    // Sets what the adapter believes the server holds. Against Wins at 4, the pending Wins 4 is no
    // change, Wins 5 is one, and Losses is unknown, so two of the three are due.
    Account().Replace<PlayerStatistics>(std::vector<StatisticValue>{{"Wins", 4, 0}});
    const auto pend = [&](const std::string& name, int value) {
        return core().Create<PendingPlayerStatisticsUpdate>(name, value);
    };
    const CoreEntity same = pend("Wins", 4);
    const CoreEntity changed = pend("Wins", 5);
    const CoreEntity fresh = pend("Losses", 1);
    for (const CoreEntity entity : {same, changed, fresh}) {
        entity.Raise<StatisticsUpdatePass>();
    }
    // The client still logs and applies the update, but keeps back the answer, which leaves the
    // first batch in flight.
    client->hold = true;
    simulation.Step(1);
    // A second batch while the first is in flight waits for it, where once it was lost.
    core()
        .Create<RequestUpdatePlayerStatistics>(UpdatePlayerStatisticsRequest{{{"Trophies", 20}}})
        .Raise<InstantUpdatePlayerStatistics>();
    simulation.Step(1);
    // Still one request: Trophies was raised a frame ago but has not gone out.
    ASSERT_EQ(client->updates.size(), 1u);
    EXPECT_THAT(client->updates[0].statistics,
                ElementsAre(Field(&StatisticUpdate::statisticName, "Wins"),
                            Field(&StatisticUpdate::statisticName, "Losses")));
    EXPECT_TRUE(same) << "a value that the server holds stays pending";
    EXPECT_FALSE(same.Has<CoreLegacyDestroyed>());
    EXPECT_FALSE(changed);

    // More frames alone must not let the second batch through; only the answer to the first does.
    simulation.Step(3);
    EXPECT_EQ(client->updates.size(), 1u);
    client->Release();
    // Time for the released answer to arrive and for Trophies to go out. Its answer is not held,
    // as Release has cleared hold.
    simulation.Step(3);
    ASSERT_EQ(client->updates.size(), 2u);
    EXPECT_EQ(client->updates[1].statistics.at(0).statisticName, "Trophies");
    EXPECT_EQ(core().Count<InstantUpdatePlayerStatisticsSuccess>(), 0) << "each lasts a frame";

    client->failing.insert("update");
    core()
        .Create<RequestUpdatePlayerStatistics>(UpdatePlayerStatisticsRequest{{{"Wins", 9}}})
        .Raise<InstantUpdatePlayerStatistics>();
    simulation.Step(3);
    EXPECT_EQ(TakeLogged("Statistics update Failed: Wins"), 1);
    // The in-flight mark has to go after a failure as well, or later batches would wait forever.
    EXPECT_FALSE(core().Has<UpdatingLegacyStatistics>());
}

TEST_F(LegacyAdapterTest, TheEconomyMirrorsTheAccountAndMergesPurchases) {
    Me().inventory = {{.itemId = "avatar_2", .itemInstanceId = "a1", .remainingUses = 3}};
    Me().balances = {{"GM", 100}};
    Me().rechargeTimes = {{"FU", {.rechargeMax = 5, .secondsToRecharge = 60}}};
    Run();
    client->catalog = {{.itemId = "avatar_2"}};
    simulation.Step(4);
    const CoreEntity account = Account();
    EXPECT_EQ(account.Get<LegacyUserInventory>().value.size(), 1u);
    EXPECT_EQ(account.Get<LegacyVirtualCurrency>().value->at("GM"), 100);
    EXPECT_EQ(account.Get<LegacyVirtualCurrencyRechargeTime>().value.at("FU").rechargeMax, 5);

    // Two requests in the same frame must end in one call, and both request entities must be gone.
    // A count of 1 also shows that the inventory after the sign-in came with the login and not
    // from a call of its own.
    game().Create().Raise<GetUserInventory>();
    game().Create().Raise<GetUserInventory>();
    game().Create<LegacyGetCatalogItemRequest>(std::optional<std::string>("main"));
    simulation.Step(3);
    EXPECT_EQ(client->inventoryRequests, 1);
    EXPECT_EQ(game().Count<GetUserInventory>(), 0);
    // The catalog entity is found by the version named in the request, here "main".
    const CoreEntity catalog =
        core().EntityWith<&LegacyCatalogVersion::storeId>(std::string("main"));
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog.Get<LegacyCatalogItems>().value.at(0).itemId, "avatar_2");

    // From a balance of 100, the price of 30 can be paid and the price of 500 cannot, whichever
    // goes first. The refused request carries the callback, so its error can be told from the
    // rest.
    game().Create<LegacyPurchaseRequest>(
        PurchaseItemRequest{.itemId = "frame_2", .price = 30, .virtualCurrency = "GM"});
    game().Create<LegacyConsumeItemRequest>(
        ConsumeItemRequest{.itemInstanceId = "a1", .consumeCount = 1});
    std::vector<int> refusals;
    game()
        .Create<LegacyPurchaseRequest>(
            PurchaseItemRequest{.itemId = "frame_3", .price = 500, .virtualCurrency = "GM"})
        .Add<LegacyErrorCallback>(
            [&](const LegacyError& error) { refusals.push_back(error.code); });
    simulation.Step(3);
    const auto& inventory = Account().Get<LegacyUserInventory>().value;
    // The purchase is merged into the inventory that the account already had: "a1" keeps its place
    // and the new frame follows it.
    ASSERT_EQ(inventory.size(), 2u);
    EXPECT_EQ(inventory[0].itemInstanceId, "a1");
    EXPECT_EQ(inventory[1].itemId, "frame_2");
    EXPECT_EQ(game()
                  .With<LegacyConsumeItemResult>()
                  .front()
                  .Get<LegacyConsumeItemResult>()
                  .value.remainingUses,
              2);
    // The client's error code arrives exactly once, so the two calls that succeeded raised no
    // error here.
    EXPECT_EQ(refusals, std::vector<int>{1000});
}

TEST_F(LegacyAdapterTest, AnAdminGrantBecomesOneClaimableMessageWhateverTheScans) {
    // The explicit return type keeps this a reference to the library's catalog instead of a copy,
    // and the lambda limits the scope to the lookup.
    const economy::Catalog& catalog = [&]() -> const economy::Catalog& {
        const Engine::Scope scope(player.engine());
        return EconomyLibrary().catalog;
    }();
    // The keys are taken from the catalog itself, so the test holds for whatever items it
    // contains.
    const std::string purchase = catalog.GetItems<economy::IAPTransaction>().front()->key;
    const std::string item = catalog.GetItems<economy::InventoryItemDefinition>().front()->key;
    const auto grant = [](std::string id, std::string instance,
                          std::optional<std::map<std::string, std::string>> data = {}) {
        return ItemInstance{.itemId = std::move(id),
                            .itemInstanceId = std::move(instance),
                            .annotation = "Granted via Game Manager",
                            .customData = std::move(data)};
    };
    // Six items, four messages: g5 is already marked as claimed, and the last one has the
    // annotation in lower case, which does not match. g4 gets a message although the catalog does
    // not know its id.
    Me().inventory = {
        grant(purchase, "g1", {{{"q", "3"}}}),
        grant(item, "g2", {{{"own", "1"}, {"q", "2"}}}),
        grant(item, "g3", {{{"q", "7"}}}),
        grant("nothing_known", "g4"),
        grant(item, "g5", {{{"ItemSupport", "Claimed"}}}),
        {.itemId = item, .itemInstanceId = "bought", .annotation = "granted via game manager"}};
    QQuickItem& menu = player.Item("MainMenu");
    // Built before the sign-in, so that the service is in place to create a view for each message
    // when the inventory arrives.
    QQmlComponent layout(qmlEngine(&menu));
    layout.setData(R"(import QtQuick; import Zidu.Backend
        Item { id: box
            MailBoxView { objectName: "mailbox" }
            LegacySupportService {
                supportMessageParent: box
                supportMessageTemplate: Component { SupportMessageView {} }
            }
        })",
                   {});
    QQuickItem& box = *InstantiateItem(layout, menu, {});
    SignIn();

    const auto messages = [&] { return foundation().With<LegacySupportMessage>(); };
    ASSERT_EQ(messages().size(), 4u);
    // Finds a message by its item instance, as the order of the entities is not relied on; an
    // empty entity means none was found.
    const auto message = [&](const std::string& instance) {
        for (const FoundationEntity entity : messages()) {
            if (entity.Get<LegacyItemInstanceGrantByAdmin>().value.itemInstanceId == instance) {
                return entity;
            }
        }
        return FoundationEntity();
    };
    EXPECT_TRUE(message("g1").Has<SupportIAP>());
    // The "q" of 3 is not used for a purchase. For a plain item, "own" takes precedence over "q",
    // so g2 has no quantity, while g3 has only "q" and gets 7.
    EXPECT_FALSE(message("g1").Has<SupportItemQuantity>());
    EXPECT_TRUE((message("g2").Has<SupportItem, SupportItemOwn>()));
    EXPECT_FALSE(message("g2").Has<SupportItemQuantity>());
    EXPECT_EQ(message("g3").Get<SupportItemQuantity>().value, 7);
    EXPECT_FALSE(message("g4").Has<SupportIAP>() || message("g4").Has<SupportItem>() ||
                 message("g4").Has<SupportVirtualTransaction>());
    EXPECT_TRUE(player.Item("mailbox").property("lit").toBool());

    // Where every scan once added a message again.
    game().Create().Raise<GetUserInventory>();
    simulation.Step(3);
    EXPECT_EQ(messages().size(), 4u);

    std::vector<SupportMessageView*> views;
    // The box also holds the mailbox and the service's other children, so the cast picks out the
    // message views.
    for (QQuickItem* child : box.childItems()) {
        if (auto* view = qobject_cast<SupportMessageView*>(child)) {
            views.push_back(view);
        }
    }
    ASSERT_EQ(views.size(), 4u);
    // The second Claim comes before any answer, so a view has to remember that it was claimed for
    // one call per message to go out.
    for (SupportMessageView* view : views) {
        view->Claim();
        view->Claim();
    }
    simulation.Step(3);
    ASSERT_EQ(client->scripts.size(), 4u) << "one call for each message";
    EXPECT_EQ(client->scripts[0].functionParameter.dump(),
              R"({"PlayFabId":")" + Me().id +
                  R"(","ItemInstance":"g1","NewValue":"Claimed","ToUpgrade":"ItemSupport"})");
    EXPECT_FALSE(views[0]->claimable());
    EXPECT_FALSE(player.Item("mailbox").property("lit").toBool());
    // The mark is now on the server's item as well, the same one that kept g5 from getting a
    // message.
    EXPECT_EQ(Me().inventory[0].customData->at("ItemSupport"), "Claimed");
}

// The session belongs to "device-1", but the payload names the other player and an item that only
// that player owns. The client looks for the item in the session's inventory and does not find it.
TEST_F(LegacyAdapterTest, AServerFunctionEditsTheSessionsPlayerWhateverThePayloadNames) {
    client->players["device-2"].id = "OTHER";
    client->players["device-2"].inventory = {{.itemId = "x", .itemInstanceId = "theirs"}};
    SignIn();
    std::vector<int> failures;
    const auto call = [&](std::string instance) {
        return game().Create<LegacyExecuteServerFunctionRequest>(ExecuteServerFunctionRequest{
            .functionName = "UpdateItemInstanceCustomData",
            .functionParameter = {{"PlayFabId", "OTHER"},
                                  {"ItemInstance", std::move(instance)},
                                  {"NewValue", "Claimed"},
                                  {"ToUpgrade", "ItemSupport"}}});
    };
    // One request without an error callback and one with it, so that both paths run in each round.
    call("theirs");
    call("theirs").Add<LegacyErrorCallback>(
        [&](const LegacyError& error) { failures.push_back(error.code); });
    simulation.Step(3);
    EXPECT_EQ(client->scripts.size(), 2u);
    EXPECT_EQ(game().Count<LegacyExecuteServerFunctionRequest>(), 0);
    EXPECT_FALSE(client->players["device-2"].inventory[0].customData) << "not the session's item";
    // Both calls count as answered, since the missing item is reported inside the result. Unlike
    // inventory requests, two in one frame are not merged.
    EXPECT_EQ(game().Count<LegacyExecuteServerFunctionResult>(), 2);

    client->failing.insert("script");
    call("theirs");
    call("theirs").Add<LegacyErrorCallback>(
        [&](const LegacyError& error) { failures.push_back(error.code); });
    simulation.Step(3);
    // One entry over both rounds: the first round raised no error, and in the second only one of
    // the two failed requests had a callback to tell.
    EXPECT_EQ(failures, std::vector<int>{1000});
}

}  // namespace
}  // namespace zidu::legacy
