/*
 * Runs the save file, the economy and their copy on a real server process, to see which copy a
 * start goes on with and when an upload replaces the server's. Device wires up just the parts this
 * needs; a test launches one on a folder, signs it in, starts the economy and then saves, while
 * Settle pumps Qt events and virtual frames. The server's side is read and written by separate
 * HTTP calls signed in with the same device id, so it is seen independently of the client.
 * ReinstallTest does much the same with the whole game.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include "backend/game_backend.h"
#include "backend/save_copy/save_copy_persistence.h"
#include "economy/save/save_service.h"
#include "platform/devices/health_probe.h"
#include "services/internet/internet_checker.h"
#include "shell/components/settings.h"
#include "shell/services/economy_services.h"
#include "support/game_test.h"
#include "support/harness/backend_calls.h"
#include "support/harness/lockstep_network.h"
#include "support/harness/online_setup.h"
#include "support/harness/patience.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

constexpr SaveKey kRecordKey{"ES3GameFoundationSave"};
constexpr std::string_view kLocalFile = EconomySaveService::kFileName;

QUrl HttpOf(QUrl server) {
    server.setScheme("http");
    return server;
}

// The server's health, asked while virtual time stands still, so a busy machine answers in time.
struct PatientProbe final : ReachabilityProbe {
    explicit PatientProbe(const QUrl& server) : health(server, kPatience) {}
    // The answer is given before Check returns, so no frame runs while the server is being asked.
    void Check(Answer answer) override { answer(AwaitAnswer(health)); }
    HealthProbe health;
};

// A save file holding a counter, unless it is none, and a record of that many coins.
std::string SaveFile(std::optional<int> version, std::int64_t coins) {
    save::Store store{{kRecordKey.str(), economy::Record{{}, {{"coin", coins}}}.ToJson()}};
    // Without this key the file counts as version 0 when its counter is read.
    if (version) {
        store.emplace(EconomySaveService::kFileVersion.str(), *version);
    }
    return save::Gzip(save::Encode(store));
}

std::int64_t CoinsIn(const save::Store& file) {
    const auto record = economy::Record::FromJson(std::get<std::string>(file.at(kRecordKey.str())));
    const auto coin =
        std::ranges::find(record.balances, "coin", &economy::Record::Balance::currencyKey);
    // -1 stands for no coin entry at all, which keeps it apart from a balance of 0.
    return coin == record.balances.end() ? -1 : coin->balance;
}

// One start of the game's save file and economy on a player folder, with the internet check on
// the server's health (or nothing that answers) and the backend client of the device.
class Device {
public:
    Device(const std::filesystem::path& folder, const QUrl& server, bool online)
        : engine{{.dataFolder = folder, .durability = Durability::Unsynced, .wallClock = clock}},
          client{{.server = HttpOf(server)}},
          init{Layer(),
               [this](const EconomyConfig& config) {
                   // init owns the persistence; the device keeps a plain pointer beside it to see
                   // whether an upload is still running.
                   auto made = std::make_unique<SaveCopyPersistence>(
                       config, [this] { return &client; }, [] { return false; });
                   copy = made.get();
                   return made;
               }},
          checker{{online
                       ? std::shared_ptr<ReachabilityProbe>(std::make_shared<PatientProbe>(server))
                       : std::make_shared<FixedReachability>(false)}} {}

    static EconomyConfig Layer() {
        EconomyConfig config;
        config.DataLayerType = "NakamaES3Persistence";
        return config;
    }

    // Runs frames, and lets the server's answers in, until the condition holds.
    void Settle(const std::function<bool()>& condition) {
        // The limit is real time, for the server's sake, while the clock and the engine move on
        // together by a sixtieth of a second a round. The condition is tested first, so one that
        // already holds runs no frame.
        for (const QDeadlineTimer limit(kPatience); !condition();) {
            ASSERT_FALSE(limit.hasExpired());
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            clock->Advance(1.0s / 60);
            engine.RunFrame(1.0s / 60);
        }
    }
    void SettleUploads() {
        Settle([this] { return !copy->IsUploading(); });
    }

    void SignIn(const std::string& deviceId) {
        std::optional<BackendReply<api::SignedIn>> result;
        client.Ask(api::AuthenticateDevice{.id = deviceId}, [&](const auto& r) { result = r; });
        Settle([&] { return result.has_value(); });
        ASSERT_TRUE(*result) << result->error->message;
    }

    // What the loading screen does: the economy starts on the file that the copies leave.
    void Start() {
        bool started = false;
        // The lambda takes its data as parameters, which the coroutine keeps, rather than as
        // captures, which would die with the temporary lambda while the task is still waiting.
        owner.Run([](Device& device, bool& done) -> Task {
            // Swapped with the next call, the economy would be built on the old file before the
            // copies are compared.
            co_await device.init.Reconcile();
            device.init.Initialize();
            done = true;
        }(*this, started));
        Settle([&] { return started; });
        // Reconciling can send up a newer local file, so the server's copy is settled only after
        // this wait.
        SettleUploads();
    }

    economy::Economy& library() { return init.library(); }
    std::int64_t Coins() { return library().wallet.Get(Coin()); }
    const economy::Currency& Coin() { return *library().catalog.Find<economy::Currency>("coin"); }
    // One call raises the file's counter by one and waits for the upload, so the server can be
    // read straight afterwards.
    void SaveCoins(std::int64_t coins) {
        library().wallet.Set(Coin(), coins);
        saves.SaveEconomy();
        SettleUploads();
    }

    // Members are built in this order and destroyed in reverse: the engine needs the clock, and
    // owner, which runs the start's task, goes before anything that the task uses.
    const std::shared_ptr<VirtualWallClock> clock = std::make_shared<VirtualWallClock>();
    Engine engine;
    Engine::Scope scope{engine};
    ServiceRegistry registry;
    Contexts contexts;
    BackendClient client;
    // Stands before init, so that its null initialiser cannot wipe a pointer that the factory sets
    // while init is being built.
    SaveCopyPersistence* copy = nullptr;
    ZiduEconomyInit init;
    EconomySaveService saves;
    InternetChecker checker;
    Owner owner;
};

class SaveCopyTest : public testing::Test {
protected:
    std::filesystem::path Folder(const std::string& name) {
        return std::filesystem::path(folders.path().toStdString()) / name;
    }
    Device& Launch(const std::string& folder, bool online = true) {
        // The old device goes before the new one opens the folder, which also cuts off an upload
        // under way. A reference from an earlier call is dangling after this.
        device.reset();
        return device.emplace(Folder(folder), server->url(), online);
    }
    void PutLocalFile(const std::string& folder, const std::string& file) {
        create_directories(Folder(folder));
        ReplaceFile(Folder(folder) / kLocalFile, file, Durability::Unsynced);
    }

    // Signing in apart from the device under test, with the same id, reaches the same account,
    // even in a case where the game itself has no session.
    std::string Token(const std::string& deviceId) {
        return calls().SignIn(deviceId).body.value("token", "");
    }
    BackendCalls calls() { return BackendCalls(server->url().port()); }
    static nlohmann::json Ids() {
        return {{"object_ids", {{{"collection", "config"}, {"key", "ES3File"}}}}};
    }
    // The server's copy as it stands, or none.
    std::optional<save::Store> ServerCopy(const std::string& deviceId) {
        const HttpAnswer answer = calls().Call("POST", "/v1/storage/read", Ids(), Token(deviceId));
        EXPECT_EQ(answer.status, 200) << answer.body;
        const auto& objects = answer.body.at("objects");
        if (objects.empty()) {
            return std::nullopt;
        }
        return save::Decode(UnwrapFile(objects.at(0).at("value").get<std::string>()));
    }
    std::optional<std::pair<int, std::int64_t>> ServerVersionAndCoins(const std::string& deviceId) {
        const auto copy = ServerCopy(deviceId);
        if (!copy) {
            return std::nullopt;
        }
        return std::pair{std::get<int>(copy->at("file-version")), CoinsIn(*copy)};
    }
    void PutServerValue(const std::string& deviceId, const std::string& value) {
        const nlohmann::json objects = {
            {"objects", {{{"collection", "config"}, {"key", "ES3File"}, {"value", value}}}}};
        EXPECT_EQ(calls().Call("PUT", "/v1/storage", objects, Token(deviceId)).status, 200);
    }
    void DeleteServerCopy(const std::string& deviceId) {
        EXPECT_EQ(calls().Call("POST", "/v1/storage/delete", Ids(), Token(deviceId)).status, 200);
    }

    QTemporaryDir folders;
    // Kept across the server's restarts: its database and session key.
    const QString serverData = folders.filePath("server");
    std::optional<ServerProcess> server{std::in_place, QStringList{"--data-dir", serverData}};
    std::optional<Device> device;
};

using VersionAndCoins = std::optional<std::pair<int, std::int64_t>>;

TEST_F(SaveCopyTest, TheStartGoesOnWithTheNewerCopyAndEqualOnesTakeTheServers) {
    struct Case {
        const char* situation;
        std::optional<std::string> local;
        VersionAndCoins server;
        bool online = true;
        bool signedIn = true;
        std::int64_t coins;           // after the start
        VersionAndCoins serverAfter;  // once the start's upload, if any, is done
    };
    const auto local = [](std::optional<int> version, std::int64_t coins) {
        return SaveFile(version, coins);
    };
    const std::pair<int, std::int64_t> nine{9, 900};
    // The last row is the odd one: a local file without a counter keeps its 100 coins although the
    // server's 9 is higher, and it does not go up either, as 0 may not replace 9. In the fifth row
    // the start itself uploads, and 12 with 100 coins replaces 11 with 900.
    const std::vector<Case> cases{
        {"no internet", local(5, 100), nine, false, true, 100, nine},
        {"no session in time", local(5, 100), nine, true, false, 100, nine},
        {"no copy on the server", local(5, 100), {}, true, true, 100, {}},
        {"no local file", {}, nine, true, true, 900, nine},
        {"the server's is older", local(12, 100), {{11, 900}}, true, true, 100, {{12, 100}}},
        {"equal counters", local(9, 100), nine, true, true, 900, nine},
        {"the server's is newer", local(5, 100), nine, true, true, 900, nine},
        {"a local file without a counter", local({}, 100), nine, true, true, 100, nine},
    };
    for (size_t row = 0; row < cases.size(); ++row) {
        const Case& c = cases[row];
        // A folder and a device id of its own give the row a fresh account, so no row sees
        // another's files.
        const std::string name = fmt::format("row-{}", row);
        const std::string deviceId = fmt::format("device-save-copy-{}", row);
        if (c.local) {
            PutLocalFile(name, *c.local);
        }
        if (c.server) {
            PutServerValue(deviceId, WrapFile(SaveFile(c.server->first, c.server->second)));
        }
        Device& game = Launch(name, c.online);
        if (c.signedIn) {
            game.SignIn(deviceId);
        }
        game.Start();
        TakeLogged("ServerHasFile: Timed out");
        EXPECT_EQ(game.Coins(), c.coins) << c.situation;
        EXPECT_EQ(ServerVersionAndCoins(deviceId), c.serverAfter) << c.situation;
    }
}

TEST_F(SaveCopyTest, AfterAStartThatCouldNotCompareOnlyANewerFileReplacesTheServersCopy) {
    const std::string deviceId = "device-save-copy-fresh";
    PutServerValue(deviceId, WrapFile(SaveFile(50, 999)));
    // Both folders start empty, so the device's counter is far below 50 and its save of 5 coins
    // must not go up.
    for (const bool online : {false, true}) {
        // Offline, or online with the sign-in too late for the start.
        Device& game = Launch(online ? "late" : "offline", online);
        game.Start();
        TakeLogged("ServerHasFile: Timed out");
        EXPECT_NE(game.Coins(), 999);
        game.SignIn(deviceId);
        game.SaveCoins(5);
        EXPECT_EQ(ServerVersionAndCoins(deviceId), VersionAndCoins({50, 999})) << online;
    }

    // Once the server is known to hold nothing, the device's file goes up.
    DeleteServerCopy(deviceId);
    // The counter goes on from the save of 5 coins, which was 1 and stayed on the device, so this
    // file is 2.
    device->SaveCoins(6);
    EXPECT_EQ(ServerVersionAndCoins(deviceId), VersionAndCoins({2, 6}));

    // And so it does over a copy that nobody could read.
    PutServerValue(deviceId, "garbage");
    Launch("late again").Start();
    TakeLogged("ServerHasFile: Timed out");
    device->SignIn(deviceId);
    device->SaveCoins(7);
    // The unreadable copy is logged once and does not block the upload, although the device's
    // counter is just 1.
    EXPECT_EQ(TakeLogged("ServerHasFile failed"), 1);
    EXPECT_EQ(ServerVersionAndCoins(deviceId), VersionAndCoins({1, 7}));
}

TEST_F(SaveCopyTest, ACopiedFileIsCountedOnFromTheLargerCounter) {
    const std::string deviceId = "device-save-copy-counter";
    PutServerValue(deviceId, WrapFile(SaveFile(50, 900)));
    PutLocalFile("counter", SaveFile(5, 100));
    Device& game = Launch("counter");
    // Flushes of this run before the economy starts raise the counter in memory to 7.
    game.saves.PerformSave();
    game.saves.PerformSave();
    game.SignIn(deviceId);
    game.Start();
    ASSERT_EQ(game.Coins(), 900);
    game.SaveCoins(901);
    // This is 50 + 1: had the count gone on from the 7 in memory, the file would be 8 and could
    // not replace the server's 50.
    EXPECT_EQ(ServerVersionAndCoins(deviceId), VersionAndCoins({51, 901}));
}

TEST_F(SaveCopyTest, KillingEitherSideLosesNothingThatTheDeviceSaved) {
    const std::string deviceId = "device-save-copy-kill";
    Launch("kill").SignIn(deviceId);
    device->Start();
    device->SaveCoins(10);

    // The server goes in the middle of an upload, and the game plays on.
    device->library().wallet.Set(device->Coin(), 20);
    device->saves.SaveEconomy();
    // No frame runs between the save and this, so the client cannot have handled an answer yet.
    server.reset();
    device->SettleUploads();
    server.emplace(QStringList{"--data-dir", serverData});
    // The device takes the server's address when it is built, so the restarted server needs a new
    // launch.
    Launch("kill").SignIn(deviceId);
    device->Start();
    EXPECT_EQ(device->Coins(), 20);
    // Saving 10 made version 1 and saving 20 made version 2; if that upload was lost, this start
    // sends the file again.
    EXPECT_EQ(ServerVersionAndCoins(deviceId), VersionAndCoins({2, 20}));

    // The game goes at any moment of an upload.
    for (int frames = 0; frames < 4; ++frames) {
        // A different amount in each round, so a leftover of the round before cannot pass.
        const std::int64_t coins = 30 + frames;
        device->library().wallet.Set(device->Coin(), coins);
        device->saves.SaveEconomy();
        for (int frame = 0; frame < frames; ++frame) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            device->engine.RunFrame(1.0s / 60);
        }
        Launch("kill").SignIn(deviceId);
        // Whether the upload arrived or not, the file in the folder holds the coins, and the start
        // sends it up if the server's is older.
        device->Start();
        EXPECT_EQ(device->Coins(), coins) << frames;
        EXPECT_EQ(ServerVersionAndCoins(deviceId)->second, coins) << frames;
    }
}

// The whole game against the real server.
class ReinstallTest : public GameTest {
protected:
    void Plug(Client& client) {
        SignInTo(client, server.url());
        client.options.internetProbes = {std::make_shared<PatientProbe>(server.url())};
    }

    // No time passes until the sign-in has ended, so the start never waits in vain for a session.
    void Launch(Client& client) {
        Plug(client);
        client.Start();
        const Engine::Scope scope(client.engine());
        for (const QDeadlineTimer limit(kPatience); !GameBackend::instance().Session();) {
            ASSERT_FALSE(limit.hasExpired()) << server.Log();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            client.engine().RunFrame(0s);
        }
        ASSERT_TRUE(RunOnline([&] { return !client.IsLoading(); }));
    }

    // Reads with the token of the client's own session, so it needs a client that is signed in;
    // Launch sees to that.
    std::optional<save::Store> ServerCopy(Client& client) {
        const Engine::Scope scope(client.engine());
        const HttpAnswer answer =
            BackendCalls(server.url().port())
                .Call("POST", "/v1/storage/read",
                      {{"object_ids", {{{"collection", "config"}, {"key", "ES3File"}}}}},
                      GameBackend::instance().Session()->token);
        const auto& objects = answer.body.at("objects");
        if (objects.empty()) {
            return std::nullopt;
        }
        return save::Decode(UnwrapFile(objects.at(0).at("value").get<std::string>()));
    }

    ServerProcess server;
};

TEST_F(ReinstallTest, AFreshFolderWithTheSameDeviceIdGetsCoinsItemsAndSettingsBack) {
    Launch(player);
    player.Tap("TopBar.settings");
    player.Tap("Settings.music");
    player.PressBack();
    {
        const Engine::Scope scope(player.engine());
        EconomyServices::InventoryService().GrantItem("avatar_5");
        // The coins are set last, so the wait below can take their arrival as the sign that the
        // rest is saved.
        EconomyServices::CurrencyService().SetCurrencyBalance("coin", 4321);
    }
    ASSERT_TRUE(RunOnline([&] {
        const auto copy = ServerCopy(player);
        return copy && CoinsIn(*copy) == 4321;
    }));
    const std::string deviceId = [&] {
        const Engine::Scope scope(player.engine());
        return BackendCredentials(player.engine().dataFolder)
            .GetString(BackendCredentials::kDeviceId);
    }();
    player.Quit();

    Client& reinstalled = simulation.AddClient();
    {
        const DataFolder folder(reinstalled.options.engine.dataFolder, Durability::Unsynced);
        // The id is the one thing carried over. Written before the launch, it makes the sign-in
        // reach the old account, and the save then comes from the server.
        BackendCredentials(folder).SetString(BackendCredentials::kDeviceId, deviceId);
    }
    Launch(reinstalled);
    const Engine::Scope scope(reinstalled.engine());
    EXPECT_EQ(EconomyServices::CurrencyService().GetCurrencyBalance("coin"), 4321);
    economy::Economy& library = EconomyLibrary();
    const auto& avatar = *library.catalog.Find<economy::InventoryItemDefinition>("avatar_5");
    EXPECT_EQ(library.inventory.FindItems(avatar).size(), 1);
    // The tap before the reinstall turned the music off, and the mixer must follow the restored
    // setting, not just the stored state.
    EXPECT_EQ(reinstalled.contexts().core.Get<MusicState>().value, 0);
    EXPECT_TRUE(reinstalled.mixer->muted["Music"]);
}

}  // namespace
}  // namespace zidu
