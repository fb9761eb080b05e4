#include <QCoreApplication>
#include <fstream>
#include <thread>

#include "backend/game_backend.h"
#include "shell/components/update_check.h"
#include "support/game_test.h"
#include "support/harness/online_setup.h"
#include "support/harness/patience.h"
#include "support/harness/server_process.h"

namespace zidu {
namespace {

// The title data of a server whose operator retires build 140, version 1.4.0.
constexpr std::string_view kRetiringTitleData = R"({
  "ForceOptionalUpdate": "AppVersion-LessThan-141-ForceUpdate#AppVersion-LessThan-150-OptionalUpdate",
  "OnlineGame": "{\"isEnable\": false, \"version\": \"1.4.0\"}",
  "DollarExchangeRate": "600000"
})";

class UpdateCheckOnlineTest : public GameTest {
protected:
    UpdateCheckOnlineTest() {
        std::ofstream(folder.filePath("title_data.json").toStdString()) << kRetiringTitleData;
        server.emplace(QStringList{"--title-data", folder.filePath("title_data.json")});
        player.OverrideAsset("config/BuildRuntimeInfoSettings.json",
                             R"({"Version": "1.4.0", "BuildId": "140"})");
        SignInTo(player, server->url());
    }

    QTemporaryDir folder;
    std::optional<ServerProcess> server;
};

TEST_F(UpdateCheckOnlineTest, TheServersRulesForceTheUpdateAgainAtAnOfflineRestart) {
    // The loading waits for the internet check, and sign-in may finish during it: whether the
    // button is still shown when the menu appears depends on speed, so only its end state counts.
    player.Launch();
    ASSERT_TRUE(RunOnline([&] { return player.Shows("ForceOptionalUpdate.forced"); }))
        << server->Log();
    EXPECT_FALSE(player.Shows("MainMenu.playOnline"));

    ASSERT_TRUE(server->Stop());
    server.reset();
    player.Relaunch();
    simulation.Wait(1.5s);
    EXPECT_TRUE(player.Shows("ForceOptionalUpdate.forced"));
    EXPECT_TRUE(player.Shows("MainMenu.playOnline")) << "the server's switch is not kept";
}

}  // namespace
}  // namespace zidu
