/*
 * Follows the update check through a launched game, from a text of rules to the popup that the
 * player sees. The rules come from the preferences at the start or from the server's title data
 * later, and the outcome is kept as an UpdateType on the entity that holds CurrentGameVersion.
 * Rules from the server are also written to the preferences, which outlive a relaunch, so the next
 * start can decide without a server. Tests therefore launch first, then send or store rules, and
 * let time pass before they look for the popup.
 */
#include "shell/components/update_check.h"

#include "backend/game_backend.h"
#include "backend/title_data_features.h"
#include "shell/components/backend.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using enum UpdateTypeEnum;

// Stands in for the platform's URL opener: it reports success and keeps the addresses in the order
// they were opened, so a test can check the store link.
struct RecordingOpener final : UrlOpener {
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// The build is number 140.
class UpdateCheckTest : public GameTest {
protected:
    // Only prepares the options and the asset. Each test launches for itself, which leaves it room
    // to change the asset before the game reads it.
    UpdateCheckTest() {
        player.options.urlOpener = store;
        player.OverrideAsset("config/BuildRuntimeInfoSettings.json",
                             R"({"Version": "1.4.0", "BuildId": "140"})");
    }

    // The first launch is needed to have an engine whose preferences can be written; the second
    // start then finds the rules already stored.
    void LaunchWithStoredRules(std::string_view rules) {
        player.Launch();
        player.engine().preferences.SetString(PrefsKeys::ForceOptionalUpdate, rules);
        player.Relaunch();
    }
    // Replaces the client's whole title data with this one key, then steps so that the rules are
    // stored and decided before the caller checks.
    void ServerSends(std::string rules) {
        GameBackend::instance(player.engine()).titleData = {
            {"ForceOptionalUpdate", std::move(rules)}};
        simulation.Step(2);
    }
    // Needs a decision to exist. Where there may be none, a test has to ask Has<UpdateType>()
    // instead.
    UpdateTypeEnum Decided() { return core().Holder<CurrentGameVersion>().Get<UpdateType>().value; }
    std::string Stored() {
        // The fallback text tells a key that was never written from one that holds an empty
        // string.
        return player.engine().preferences.GetString(PrefsKeys::ForceOptionalUpdate, "(absent)");
    }

    // Shared with the player's options, so the test still reads the same list after the game has
    // used it.
    const std::shared_ptr<RecordingOpener> store = std::make_shared<RecordingOpener>();
};

TEST_F(UpdateCheckTest, WithNoRulesAnywhereNoUpdateIsDueAndNothingShows) {
    player.Launch();
    EXPECT_EQ(core().Get<CurrentGameVersion>().version, "1.4.0");
    EXPECT_EQ(core().Get<CurrentGameVersion>().buildId, 140);
    // Having no rules is itself a decision: the component is there and says None.
    EXPECT_EQ(Decided(), None);
    GameBackend::instance(player.engine()).titleData = GameBackend::TitleData{};
    simulation.Wait(3s);
    EXPECT_FALSE(player.Shows("ForceOptionalUpdate"));
    EXPECT_EQ(Stored(), "(absent)");

    player.Tap("TopBar.settings");
    EXPECT_TRUE(player.ShowsText("Version 1.4.0"));
}

TEST_F(UpdateCheckTest, AnOfferedUpdateShowsASecondLaterOpensTheStoreAndComesBackAtEveryStart) {
    player.Launch();
    // Build 140 is not below 120 but is below 145, so only the optional rule applies.
    ServerSends("AppVersion-LessThan-120-ForceUpdate#AppVersion-LessThan-145-OptionalUpdate");
    EXPECT_EQ(Decided(), OptionalUpdate);
    EXPECT_EQ(Stored(),
              "AppVersion-LessThan-120-ForceUpdate#AppVersion-LessThan-145-OptionalUpdate");
    // The two waits bracket the delay of about a second: nothing after 0.8 s, the popup after 1.3
    // s.
    simulation.Wait(0.8s);
    EXPECT_FALSE(player.Shows("ForceOptionalUpdate"));
    simulation.Wait(0.5s);
    ASSERT_TRUE(player.Shows("ForceOptionalUpdate.optional"));
    Screenshot("update-optional-en");

    player.Tap("ForceOptionalUpdate.update");
    EXPECT_EQ(store->opened, std::vector<std::string>{"sandbox://details?id=zidu"});
    // Opening the store leaves the popup up, so it still has to be dismissed.
    player.Tap("ForceOptionalUpdate.later");
    EXPECT_FALSE(player.Shows("ForceOptionalUpdate"));

    // Offline: the stored rules decide before any server can answer.
    player.Relaunch();
    EXPECT_EQ(Decided(), OptionalUpdate);
    simulation.Wait(1.5s);
    EXPECT_TRUE(player.Shows("ForceOptionalUpdate.optional"));
    player.PressBack();
    EXPECT_FALSE(player.Shows("ForceOptionalUpdate"));
}

TEST_F(UpdateCheckTest, AForcedUpdateCannotBeWavedAwayUntilTheServerLiftsIt) {
    // The lower-case rule is read like any other, and 140 is greater than 100.
    LaunchWithStoredRules("appversion-greaterthan-100-forceupdate");
    EXPECT_EQ(Decided(), ForceUpdate);
    simulation.Wait(1.5s);
    ASSERT_TRUE(player.Shows("ForceOptionalUpdate.forced"));
    EXPECT_FALSE(player.Shows("ForceOptionalUpdate.later"));
    EXPECT_FALSE(player.Shows("ForceOptionalUpdate.close"));
    Screenshot("update-forced-en");
    // Neither the back button nor a tap elsewhere closes the forced popup, and going to the store
    // does not either.
    player.PressBack();
    player.TapAt({540, 100});
    EXPECT_TRUE(player.Shows("ForceOptionalUpdate.forced"));
    player.Tap("ForceOptionalUpdate.update");
    EXPECT_EQ(store->opened.size(), 1u);
    EXPECT_TRUE(player.Shows("ForceOptionalUpdate.forced"));

    // 139 is not 140, so the new rules decide None and the popup that is already open goes away.
    ServerSends("AppVersion-EqualTo-139-ForceUpdate");
    EXPECT_EQ(Decided(), None);
    simulation.Wait(1.5s);
    EXPECT_FALSE(player.Shows("ForceOptionalUpdate"));
}

TEST_F(UpdateCheckTest, RulesThatDoNotReadAreStoredButDecideNothing) {
    LaunchWithStoredRules("AppVersion-LessThan-145-OptionalUpdate");
    // The trailing "#" leaves an empty second rule, which fails the whole text. The text is stored
    // all the same, while the decision from the earlier rules stands.
    ServerSends("AppVersion-LessThan-150-ForceUpdate#");
    EXPECT_EQ(Decided(), OptionalUpdate);
    EXPECT_EQ(Stored(), "AppVersion-LessThan-150-ForceUpdate#");
    EXPECT_EQ(TakeLogged("The update check failed"), 1);

    // The bad text is now what the start reads. It fails again, and as the earlier decision did
    // not survive the restart, there is no UpdateType at all.
    player.Relaunch();
    EXPECT_FALSE(core().Holder<CurrentGameVersion>().Has<UpdateType>())
        << "the start decides afresh";
    EXPECT_EQ(TakeLogged("The update check failed"), 1);

    ServerSends("AppVersion-LessThan-150-ForceUpdate");
    EXPECT_EQ(Decided(), ForceUpdate);
    // Both the client's copy and the component are emptied, so the key is absent wherever the game
    // looks.
    GameBackend::instance(player.engine()).titleData->clear();
    core().Holder<BackendEntity>().Replace<BackendTitleData>(GameBackend::TitleData{});
    simulation.Step(1);
    EXPECT_EQ(Stored(), "AppVersion-LessThan-150-ForceUpdate") << "kept when the key is absent";
}

// Without a numeric build there is no CurrentGameVersion, and so no entity to carry a decision.
// Even a rule that would force build 140 shows nothing.
TEST_F(UpdateCheckTest, ABuildNumberThatIsNotAnIntegerGetsNoUpdateCheck) {
    player.OverrideAsset("config/BuildRuntimeInfoSettings.json",
                         R"({"Version": "1.4.0", "BuildId": "1.4"})");
    player.Launch();
    EXPECT_EQ(TakeLogged("The build number \"1.4\" is not an integer"), 1);
    EXPECT_FALSE(core().Has<CurrentGameVersion>());
    ServerSends("AppVersion-LessThan-150-ForceUpdate");
    simulation.Wait(1.5s);
    EXPECT_FALSE(player.Shows("ForceOptionalUpdate"));
}

}  // namespace
}  // namespace zidu
