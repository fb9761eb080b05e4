/*
 * Checks the game's backend service without a server: how names get the game's prefix, what calls
 * do before a sign-in, when notifications reach the entities, and how profile records turn into
 * text and back. Coroutines are handed to the test's owner and advanced with Step, so their
 * results are read after the frame that should bring them.
 */
#include "backend/game_backend.h"

#include <gmock/gmock.h>

#include "shell/components/backend.h"
#include "shell/profile_data.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

class GameBackendTest : public EngineTest {
protected:
    Contexts contexts;
    ProfileService profiles;
    GameBackend service{{}};
};

// PrefixGameId does not look for an existing prefix, so prefixing twice doubles it, and
// UnprefixGameId takes off one at most. The underscore belongs to the prefix, which is why "zidux"
// does not count.
TEST_F(GameBackendTest, TheGameIdPrefixesNamesOnceAndIsRecognisedOnlyAtTheStart) {
    EXPECT_EQ(service.GameId(), "zidu");
    EXPECT_EQ(service.PrefixGameId("weekly"), "zidu_weekly");
    EXPECT_EQ(service.PrefixGameId("zidu_weekly"), "zidu_zidu_weekly");
    EXPECT_EQ(service.UnprefixGameId("zidu_zidu_clan"), "zidu_clan");
    EXPECT_EQ(service.UnprefixGameId("clan_zidu_"), "clan_zidu_");
    EXPECT_TRUE(service.IsPrefixGameId("zidu_x"));
    EXPECT_FALSE(service.IsPrefixGameId("zidux"));
}

TEST_F(GameBackendTest, WithoutASessionTheUserIdSaysSoAndCallsFailAsNoServersRefusal) {
    EXPECT_EQ(service.UserId(), "User Id is Null");
    bool failed = false;
    // The service and the flag come in as parameters, not captures: the closure is a temporary
    // that is gone after this statement, while the coroutine may still be suspended.
    owner.Run([](GameBackend& service, bool& failed) -> Task {
        try {
            co_await service.GetTitleData();
        } catch (const BackendFailure& failure) {
            failed = !failure.error.IsRefusal();
        }
    }(service, failed));
    Step();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(service.titleData);
}

TEST_F(GameBackendTest, NotificationsThatArriveTogetherReachTheWorldTogetherAFrameLater) {
    owner.Run(service.OnReceivedNotification({.code = 1001}));
    owner.Run(service.OnReceivedNotification({.code = 1002}));
    EXPECT_EQ(contexts.core.Count<BackendNotificationReceived>(), 0);
    Step();
    const auto arrived = contexts.core.With<BackendNotificationReceived>();
    ASSERT_EQ(arrived.size(), 2);
    EXPECT_EQ(arrived[0].Get<BackendNotificationReceived>().value.code, 1001);
    EXPECT_EQ(arrived[1].Get<BackendNotificationReceived>().value.code, 1002);
}

TEST_F(GameBackendTest, ANewDeviceIdIsARandomLowerCaseGuid) {
    const std::string first = SystemGuid();
    // The fixed 4 and the [89ab] are the version and variant digits of a random UUID.
    EXPECT_THAT(first, testing::MatchesRegex(
                           "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(SystemGuid(), first);
}

TEST_F(GameBackendTest, AProfileWrittenAndReadBackKeepsEveryFieldAndNullsWhatHasNone) {
    ZiduProfileData bare("Sara", "avatar_2");
    EXPECT_EQ(bare.ToString(),
              R"({"id":null,"DisplayName":"Sara","UserName":null,"AvatarItemKey":"avatar_2",)"
              R"("borderItemKey":null,"MetaData":{}})");

    ZiduProfileData full = bare;
    full.id = full.userName = "0c1d";
    full.borderItemKey = "frame_3";
    full.metaData = {{"Level", "12"}, {"Clan", "x"}};
    EXPECT_EQ(ZiduProfileData::ParseZiduProfileData(full.ToString()), full);
    EXPECT_EQ(ZiduProfileData::ParseZiduProfileData(R"({"DisplayName":"A"})").metaData.size(), 0);
}

TEST_F(GameBackendTest, EmptyOrForeignTextGivesACopyOfTheDefaultProfile) {
    const ZiduProfileData& standard = profiles.configs().defaultProfileData;
    for (const char* text : {"", "http://example.org/me.png", "[1]", R"({"DisplayName":5})"}) {
        ZiduProfileData parsed = ZiduProfileData::ParseZiduProfileData(text);
        EXPECT_EQ(parsed, standard) << text;
        // If the copy shared its map with the default profile, this write would show in the check
        // after the loop.
        parsed.metaData["Level"] = "99";
    }
    EXPECT_NE(standard.metaData.at("Level"), "99");
    // Four texts but three log entries: one of them falls back to the default without a complaint.
    EXPECT_EQ(TakeLogged("not a profile record"), 3);
}

}  // namespace
}  // namespace zidu
