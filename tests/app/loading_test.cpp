/*
 * Follows the app from its start to the menu: the progress, the menu built out of sight, the
 * choice of locale and the screen of a failed task. Tests that look inside the loading call Start
 * and advance the simulated time in small steps.
 */
#include "app/loading/scene_controller.h"
#include "platform/ui/localization.h"
#include "platform/ui/stage.h"
#include "shell/local_settings.h"
#include "shell/zidu_app.h"
#include "support/game_test.h"

namespace zidu {
namespace {

using LoadingTest = GameTest;

struct FailingTask final : BaseAsyncTask {
    Task LoadAction() override {
        // Suspends first, so that the failure comes out of a task already under way.
        co_await NextFrame();
        throw std::runtime_error("the disk is full");
    }
};

TEST_F(LoadingTest, TheProgressRisesUntilTheMenuIsUncovered) {
    player.Start();
    simulation.Step(2);
    const double progress = player.Item("Loading").property("progress").toDouble();
    EXPECT_TRUE(progress > 0 && progress < 1) << progress;
    EXPECT_FALSE(player.Shows("MainMenu"));
    Screenshot("loading");

    ASSERT_TRUE(simulation.RunUntil([&] { return !player.IsLoading(); }));
    EXPECT_FALSE(player.Shows("Loading"));
    EXPECT_TRUE(player.Shows("MainMenu"));
}

TEST_F(LoadingTest, TheMenuIsBuiltWhileTheLoadingWaitsAndTheGameStartsOnlyAfterTheWait) {
    player.Start();
    const auto built = [] {
        // Finds the menu in the scene even while it is hidden, when Shows still says no.
        return Stage::instance().canvas().findChild<QObject*>("MainMenu") != nullptr;
    };
    ASSERT_TRUE(simulation.RunUntil(built, 0.1s)) << "well within the loading's 0.2 s";
    // At most 0.1 s of building and this 0.05 s stay short of 0.2 s, so the loading must still be
    // up.
    simulation.Wait(0.05s);
    EXPECT_TRUE(player.IsLoading());
    EXPECT_FALSE(player.Shows("MainMenu"));
    ASSERT_TRUE(simulation.RunUntil([&] { return player.Shows("MainMenu"); }));
    EXPECT_GE(simulation.Elapsed(), 0.2s);
}

TEST_F(LoadingTest, TheLocaleIsTheStoredOneElseTheStartUpOneElseTheFirst) {
    const struct {
        // In the second case klingon is passed over for fa; in the third elvish is no locale
        // either, which leaves en.
        std::string stored, startup, selected;
    } cases[] = {{"en", "fa", "en"}, {"klingon", "fa", "fa"}, {"klingon", "elvish", "en"}};

    player.Launch();
    for (const auto& [stored, startup, selected] : cases) {
        player.engine().preferences.SetString(PrefsLangKey::langKey, stored);
        player.OverrideAsset("config/StartupLocaleSO.json",
                             fmt::format(R"({{"startupLocale": "{}"}})", startup));
        player.Relaunch();
        EXPECT_EQ(Localization::instance().SelectedLocale(), selected) << stored << ", " << startup;
    }
}

TEST_F(LoadingTest, AFailedTaskIsShownWithAWayOut) {
    player.Launch();
    SceneController::Tasks tasks;
    tasks.push_back(std::make_unique<FailingTask>());
    // Given for both steps, since neither may run after a failure.
    const auto goesOn = [] { ADD_FAILURE() << "it went on"; };
    const SceneController controller(std::move(tasks), {.build = goesOn, .start = goesOn});
    simulation.Wait(1s);
    EXPECT_TRUE(player.ShowsText("the disk is full"));
    EXPECT_EQ(TakeLogged("the disk is full"), 1);
    Screenshot("loading-failed");

    // The button is judged by the quit request that reaches the engine.
    bool askedToQuit = false;
    const Owner host;
    player.engine().onQuitRequested.Subscribe(host, [&] { askedToQuit = true; });
    player.Tap("Loading.quit");
    EXPECT_TRUE(askedToQuit);
}

}  // namespace
}  // namespace zidu
