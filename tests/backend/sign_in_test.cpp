/*
 * Drives whole clients through device sign-in, stored credentials, profiles and boards against a
 * real server process, and through a run where that server is stopped. SignIn points a client at
 * the server, launches or relaunches it and waits until its socket is open. A single backend call
 * is started by RunToEnd, which sets a flag at the end, while the test keeps frames and Qt events
 * running until it sees the flag. Options have to be set before the launch that should use them,
 * and expected log lines are taken and counted by the tests.
 */
#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>
#include <set>
#include <thread>

#include "backend/game_backend.h"
#include "shell/components/backend.h"
#include "shell/components/levels.h"
#include "shell/components/profile.h"
#include "shell/components/shop.h"
#include "shell/services/accounts.h"
#include "shell/services/boards.h"
#include "shell/services/economy_services.h"
#include "support/harness/online_setup.h"
#include "support/harness/patience.h"
#include "support/harness/server_clock.h"
#include "support/harness/server_process.h"
#include "support/match_flow_test.h"

namespace zidu {
namespace {

using testing::MatchesRegex;

// Twice the day that must be left for a token to be reused, which leaves room to test both sides.
constexpr int kTokenLifetimeHours = 48;

GameBackend& Backend(Client& client) { return GameBackend::instance(client.engine()); }

template <class Interface>
Interface& ServiceOf(Client& client) {
    // The scope is needed just for the lookup; callers use the reference after it has closed.
    const Engine::Scope scope(client.engine());
    return Service<Interface>();
}

bool SocketIsOpen(Client& client) {
    const auto& socket = Backend(client).socket;
    return client.IsRunning() && socket && socket->IsOpen();
}

nlohmann::json Credentials(Client& client) {
    // A file not yet written reads as an empty object, so looking up a key gives its default
    // rather than an error.
    return nlohmann::json::parse(
        client.engine().dataFolder.Read(BackendCredentials::kFileName).value_or("{}"));
}

// Runs a task of the client's to its end.
template <class MakeTask>
void RunToEnd(Client& client, bool& ended, MakeTask make) {
    const Engine::Scope scope(client.engine());
    // This only starts the task: the caller has to run frames until ended is true, and keep that
    // flag alive meanwhile. The inner lambda takes make by value, so the coroutine holds it and
    // its captures for as long as it runs. When make throws, ended stays false and the caller's
    // wait fails.
    client.engine().detached.Run([](MakeTask make, bool& ended) -> Task {
        co_await make();
        ended = true;
    }(std::move(make), ended));
}

// The game against the real server. The server answers in real time, so these run Qt's event loop
// between frames.
class SignInTest : public MatchFlowTest {
protected:
    SignInTest() { StartServer(); }

    void StartServer(QStringList arguments = {}) {
        // The old process is gone before the new one starts. The new one gets the clock's
        // arguments as well, so that tokens age with the hours that MoveClock adds.
        server.reset();
        server.emplace(
            arguments + clock.Arguments() +
            QStringList{"--token-lifetime-s", QString::number(kTokenLifetimeHours * 3600)});
    }

    void Plug(Client& client) { SignInTo(client, server->url()); }

    void MoveClock(int hours) { clock.Advance(hours); }

    void SignIn(Client& client) {
        Plug(client);
        client.IsRunning() ? client.Relaunch() : client.Launch();
        ASSERT_TRUE(RunOnline([&] { return SocketIsOpen(client); })) << server->Log();
    }

    ServerClock clock{simulation.wallClock};
    std::optional<ServerProcess> server;
};

TEST_F(SignInTest, AFirstLaunchSignsInAndLoadsWhatTheGameNeedsBeforeOpeningTheSocket) {
    // SignIn returns once the socket is open, so what is checked next without further waiting has
    // to be there by then.
    SignIn(player);
    const GameBackend& backend = Backend(player);
    EXPECT_THAT(backend.UserId(), MatchesRegex("[0-9a-f-]{36}"));
    EXPECT_TRUE(core().Has<BackendEntity>());
    ASSERT_TRUE(backend.titleData);
    EXPECT_TRUE(backend.titleData->contains("OnlineGame"));
    EXPECT_FALSE(player.Shows("CannotSignIn"));

    // The credential and the token, unprefixed, in a file that only the player can read.
    const nlohmann::json credentials = Credentials(player);
    // Eight digits, a dash and 27 more characters make the 36 of a UUID.
    EXPECT_THAT(credentials.value("deviceId", ""), MatchesRegex("[0-9a-f]{8}-[-0-9a-f]{27}"));
    EXPECT_EQ(credentials.value("nakama.session", ""), backend.Session()->token);
    const auto file = player.engine().dataFolder.Path(BackendCredentials::kFileName);
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(player.engine().preferences.HasKey(PreferenceKey("deviceId")));
    EXPECT_FALSE(player.engine().preferences.HasKey(PreferenceKey("nakama.session")));

    // The profile page shows the id for the player to copy.
    player.Tap("TopBar.profile");
    Screenshot("profile_user_id");
    const QString userId = QString::fromStdString(backend.UserId());
    EXPECT_EQ(player.Item("UserDetails.userId").property("text"), userId);
    player.Tap("UserDetails.copyId");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), userId);
}

TEST_F(SignInTest, ATokenIsReusedWhileItLastsADayMoreAndThenTheSameDeviceSignsInAfresh) {
    SignIn(player);
    const nlohmann::json first = Credentials(player);
    const std::string userId = Backend(player).UserId();

    // 48 - 25 = 23 hours pass, which leaves the token 25, just over a day.
    MoveClock(kTokenLifetimeHours - 25);
    // With the statistics switched off, the title data must still be loaded.
    player.options.backend.backendConfig.getUserStatOnAuthenticate = false;
    SignIn(player);
    EXPECT_EQ(Credentials(player), first);
    EXPECT_TRUE(Backend(player).titleData);

    // Two hours more leave 23, under a day, so this start fetches a new token for the same device
    // and user.
    MoveClock(2);
    SignIn(player);
    const nlohmann::json fresh = Credentials(player);
    EXPECT_NE(fresh["nakama.session"], first["nakama.session"]);
    EXPECT_EQ(fresh["deviceId"], first["deviceId"]);
    EXPECT_EQ(Backend(player).UserId(), userId);
}

TEST_F(SignInTest, ADevelopersSwitchesSignInAsAChosenDeviceOrAsANewOneAtEveryStart) {
    const std::string chosen = "0f0f0f0f-1111-4222-8333-444444444444";
    Client& other = simulation.AddClient();
    // One id carries the game's prefix and the other does not; both are stored without it and so
    // reach the same account.
    for (const auto& [client, id] : {std::pair{&player, "zidu_" + chosen}, {&other, chosen}}) {
        client->options.backend.specificUser = true;
        client->options.backend.deviceIdSpecificUser = id;
        SignIn(*client);
        EXPECT_EQ(Credentials(*client).value("deviceId", ""), chosen);
    }
    EXPECT_EQ(Backend(player).UserId(), Backend(other).UserId());

    player.options.backend.specificUser = false;
    player.options.backend.simulateNewUser = true;
    std::set<std::string> users;
    std::set<std::string> devices;
    // The sets drop duplicates, so a size of 2 proves that two starts gave two ids.
    for (int start = 0; start < 2; ++start) {
        SignIn(player);
        users.insert(Backend(player).UserId());
        devices.insert(Credentials(player).value("deviceId", ""));
    }
    EXPECT_EQ(users.size(), 2);
    EXPECT_EQ(devices.size(), 2);
    EXPECT_FALSE(users.contains(Backend(other).UserId()));
}

TEST_F(SignInTest, ARefusedCallEndsTheSignInBeforeTheSocketAndTheTokenIsKept) {
    SignIn(player);
    const nlohmann::json credentials = Credentials(player);

    // A server that never signed this token.
    QTemporaryDir elsewhere;
    // A data folder of its own gives this server another session key, which makes the kept token
    // invalid.
    StartServer({"--data-dir", elsewhere.filePath("data")});
    Plug(player);
    // The automatic sign-in is off so that the test can start it itself and learn when it has
    // ended.
    player.options.backend.autoAuthenticated = false;
    player.Relaunch();
    bool ended = false;
    RunToEnd(player, ended, [&] { return Backend(player).AutoAuthenticate(); });
    ASSERT_TRUE(RunOnline([&] { return ended; }));
    EXPECT_EQ(TakeLogged("could not be reached"), 0) << "a refusal, not a lost connection";

    const GameBackend& backend = Backend(player);
    // The refused token stays in memory and in the file, while the title data and the socket,
    // which come after it, were not reached.
    EXPECT_EQ(backend.Session()->token, credentials.value("nakama.session", ""));
    EXPECT_FALSE(backend.titleData);
    EXPECT_FALSE(backend.socket);
    EXPECT_EQ(Credentials(player), credentials);

    // A sign-in that is itself refused leaves no session at all.
    Client& stranger = simulation.AddClient();
    Plug(stranger);
    stranger.options.backend.autoAuthenticated = false;
    stranger.options.backend.backendConfig.productionBackendSetting.serverKey = "not-the-key";
    stranger.Launch();
    ended = false;
    RunToEnd(stranger, ended, [&] { return Backend(stranger).AutoAuthenticate(); });
    ASSERT_TRUE(RunOnline([&] { return ended; }));
    EXPECT_EQ(Backend(stranger).Session(), std::nullopt);
    EXPECT_FALSE(Backend(stranger).titleData);
    EXPECT_FALSE(Backend(stranger).socket);
    EXPECT_FALSE(Credentials(stranger).contains("nakama.session"));
    // The device id is written although the sign-in was refused, so a later start can try as the
    // same device.
    EXPECT_TRUE(Credentials(stranger).contains("deviceId"));
}

TEST_F(SignInTest, AGameWithAnotherServerKeyTellsThePlayerThatItCannotSignIn) {
    Plug(player);
    player.options.backend.backendConfig.productionBackendSetting.serverKey = "not-the-key";
    // Here the automatic sign-in stays on, as it is what brings up the message.
    player.Launch();
    ASSERT_TRUE(RunOnline([&] { return player.Shows("CannotSignIn"); })) << server->Log();
    Screenshot("cannot_sign_in");
    EXPECT_EQ(Backend(player).Session(), std::nullopt);
    player.Tap("CannotSignIn.ok");
    ExpectCleanMenu();
}

TEST_F(SignInTest, TwoPlayersEachReadTheOthersProfileAsItWasLastSaved) {
    Client& other = simulation.AddClient();
    SignIn(player);
    SignIn(other);

    const auto saveProfile = [&](Client& client, const std::string& name) {
        const Engine::Scope scope(client.engine());
        // The key is deleted first so that its return marks the end of this save; the one from an
        // earlier save would end the wait at once.
        EconomyServices::Saves().DeleteKey(SaveKey("DovrekProfile"));
        client.contexts().core.Replace<NickName>(name);
        client.contexts().core.Create<UpdateAvatarURL>();
        ASSERT_TRUE(RunOnline([&] {
            const Engine::Scope scope(client.engine());
            return EconomyServices::Saves().HasKey(SaveKey("DovrekProfile"));
        }));
    };
    const auto read = [&](Client& reader, const std::string& userId) {
        BackendOutcome<std::optional<std::string>> text;
        bool ended = false;
        RunToEnd(reader, ended,
                 [&, userId] { return ServiceOf<IAccounts>(reader).AvatarUrl(userId, text); });
        EXPECT_TRUE(RunOnline([&] { return ended; }));
        EXPECT_TRUE(text);
        const Engine::Scope scope(reader.engine());
        return ZiduProfileData::ParseZiduProfileData(text.value.value_or(""));
    };
    const std::string playerId = Backend(player).UserId();
    const std::string otherId = Backend(other).UserId();

    saveProfile(player, "Sara");
    saveProfile(other, "Dariush");
    const ZiduProfileData seen = read(player, otherId);
    EXPECT_EQ(seen.displayName, "Dariush");
    EXPECT_EQ(seen.id, otherId);
    EXPECT_EQ(seen.userName, otherId);
    EXPECT_EQ(seen.avatarItemKey, "avatar_1");
    EXPECT_EQ(seen.borderItemKey, "frame_1");
    const int level = other.contexts().core.Get<LumLevel>().value;
    EXPECT_EQ(seen.metaData,
              (std::map<std::string, std::string>{{"Level", std::to_string(level)}}));
    EXPECT_EQ(read(other, playerId).displayName, "Sara");

    // The account itself carries the name, and the id under the game's prefix.
    api::Account account;
    bool found = false;
    // The account is asked for directly, past the profile service and what it keeps for the run.
    RunToEnd(player, found,
             [&] { return Asked(*Backend(player).client, api::GetAccount{}, account); });
    ASSERT_TRUE(RunOnline([&] { return found; }));
    EXPECT_EQ(account.user.displayName, "Sara");
    EXPECT_EQ(account.user.username, "zidu_" + playerId);

    // Another's profile is read once a run; the own one always.
    saveProfile(other, "Kourosh");
    saveProfile(player, "Shirin");
    // The player read Dariush before the rename to Kourosh, so that name stays for the rest of the
    // run, as Sara does for the other client.
    EXPECT_EQ(read(player, otherId).displayName, "Dariush");
    EXPECT_EQ(read(player, playerId).displayName, "Shirin");
    EXPECT_EQ(read(other, playerId).displayName, "Sara");

    // Several at once: the cached ones, the missing ones from the server, and none for a stranger.
    const auto readSeveral = [&](Client& reader, const std::vector<std::string>& userIds) {
        BackendOutcome<std::map<std::string, std::optional<std::string>>> several;
        bool ended = false;
        RunToEnd(reader, ended, [&, userIds] {
            return ServiceOf<IAccounts>(reader).AvatarUrls(userIds, several);
        });
        EXPECT_TRUE(RunOnline([&] { return ended; }));
        EXPECT_TRUE(several);
        return several.value;
    };
    const auto nameIn = [](const std::optional<std::string>& text) {
        return ZiduProfileData::FromJson(text.value_or(""))->displayName;
    };
    const std::string stranger = "00000000-0000-4000-8000-000000000000";
    auto urls = readSeveral(other, {playerId, otherId, stranger});
    // The stranger has an entry too, an empty one, so the caller can tell that it was asked for.
    ASSERT_EQ(urls.size(), 3);
    EXPECT_EQ(nameIn(urls[otherId]), "Kourosh");
    EXPECT_EQ(nameIn(urls[playerId]), "Sara");
    EXPECT_EQ(urls[stranger], std::nullopt);

    // The player's own rename shows in their own listings at once, as on their own row.
    saveProfile(player, "Parisa");
    EXPECT_EQ(nameIn(readSeveral(player, {playerId, otherId})[playerId]), "Parisa");
}

TEST_F(SignInTest, BoardWritesGiveWhatTheBoardsHoldTheStatisticsFollowAndFailuresAreLogged) {
    Client& offline = simulation.AddClient();
    SignIn(player);
    const auto write = [&](Client& client, const std::string& board, int score) {
        BackendOutcome<int> written;
        bool ended = false;
        RunToEnd(client, ended,
                 [&] { return ServiceOf<IBoards>(client).Write(board, score, written); });
        EXPECT_TRUE(RunOnline([&] { return ended; }));
        return written;
    };
    // A negative score is allowed, and the result is the board's total after the write: -3 first,
    // and 2 once 5 is added below.
    EXPECT_EQ(write(player, "weekly", -3).value, -3);
    EXPECT_EQ(write(player, "global", 4).value, 4);

    // The boards add; the server's statistics take the boards' totals. A board that does not
    // exist is refused, and the refusal logged.
    EXPECT_EQ(write(player, "weekly", 5).value, 2);
    // Refused means that the server answered no, against Lost further down, where no answer came.
    EXPECT_TRUE(write(player, "nosuch", 1).Refused());
    EXPECT_EQ(TakeLogged("Failed to update leaderboard 'zidu_nosuch'"), 1);
    std::optional<GameBackend::UserStat> statistics;
    bool ended = false;
    RunToEnd(player, ended, [&] {
        return Backend(player).GetUserStat([&](const auto& read) { statistics = read; });
    });
    ASSERT_TRUE(RunOnline([&] { return ended; }));
    EXPECT_EQ(statistics, (GameBackend::UserStat{{"global", 4}, {"weekly", 2}}));

    offline.Launch();
    EXPECT_TRUE(write(offline, "weekly", 1).Lost());
    // The line about the missing board was taken above, so this counts just the new one.
    EXPECT_EQ(TakeLogged("Failed to update leaderboard"), 1);
}

TEST_F(SignInTest, WithNoServerTheMenuIsUsableAtOnceAndOfflineMatchesArePlayed) {
    // The client gets a real address first, and then nothing answers there.
    Plug(player);
    server->Stop();
    player.Launch();
    EXPECT_LT(simulation.Elapsed(), 6s);
    person.StartMatch(kShortMap);
    person.FinishMatch();
    ExpectCleanMenu();
    // Real connection attempts end in real time, so the match can be over first; the line has to
    // come once.
    ASSERT_TRUE(RunOnline([] { return TakeLogged("The backend could not be reached") == 1; }));
    EXPECT_FALSE(player.Shows("CannotSignIn")) << "no server is no refusal";

    // The profile is still kept on the device.
    core().Create<UpdateAvatarURL>();
    ASSERT_TRUE(
        RunOnline([&] { return EconomyServices::Saves().HasKey(SaveKey("DovrekProfile")); }));
    // Keeping the profile on the device does not depend on the account: the failed save there is
    // logged once, and the key is written anyway.
    EXPECT_EQ(TakeLogged("Backend save failed"), 1);
    EXPECT_EQ(Backend(player).Session(), std::nullopt);
    EXPECT_EQ(Backend(player).UserId(), "User Id is Null");
    player.Tap("TopBar.profile");
    // Without a session UserId gives a fixed text. The page leaves the label empty instead, but
    // the copy button puts that text on the clipboard.
    EXPECT_EQ(player.Item("UserDetails.userId").property("text"), "");
    player.Tap("UserDetails.copyId");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "User Id is Null");
}

}  // namespace
}  // namespace zidu
