/*
 * Checks what a profile update leaves behind: one UpdateAvatarURL in the core context must reach
 * the account service and the economy save with the same content. The fixture hands the client a
 * fake account service before the launch, and the test then reads the fake's list of saved
 * profiles instead of asking a server.
 */
#include <gmock/gmock.h>

#include "shell/components/levels.h"
#include "shell/components/profile.h"
#include "shell/components/shop.h"
#include "shell/services/economy_services.h"
#include "support/backend_fakes.h"
#include "support/game_test.h"

namespace zidu {
namespace {

// The profile that the player chose, kept on the account for other players and in the save file.
class ProfileSaveTest : public GameTest {
protected:
    ProfileSaveTest() {
        player.options.accounts = accounts;
        player.Launch();
    }

    std::shared_ptr<FakeAccounts> accounts = std::make_shared<FakeAccounts>();
};

TEST_F(ProfileSaveTest, TheChosenNameTheEquippedAvatarAndTheLevelGoToTheAccountAndTheSaveFile) {
    core().Replace<NickName>("Sara");
    core().Create<UpdateAvatarURL>();
    simulation.Step();
    ASSERT_EQ(accounts->saved.size(), 1);
    const ZiduProfileData& saved = accounts->saved.front();
    EXPECT_EQ(saved.displayName, "Sara");
    EXPECT_EQ(saved.id, FakeBoards::kPlayerId);
    EXPECT_EQ(saved.userName, FakeBoards::kPlayerId);
    EXPECT_EQ(saved.avatarItemKey, "avatar_1");
    EXPECT_EQ(saved.borderItemKey, "frame_1");
    EXPECT_EQ(saved.metaData, (std::map<std::string, std::string>{
                                  {"Level", std::to_string(core().Get<LumLevel>().value)}}));

    // The economy services are looked up in the engine in scope, so the player's must be current
    // here.
    const Engine::Scope scope(player.engine());
    EXPECT_EQ(EconomyServices::Saves().GetString(SaveKey("DovrekProfile"), ""), saved.ToString());
}

}  // namespace
}  // namespace zidu
