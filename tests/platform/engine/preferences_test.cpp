/*
 * Checks when preferences are written and what becomes of a file that cannot be read. A new
 * Preferences on the same folder shows what is on disk, not what the engine holds in memory.
 */
#include "support/engine_test.h"

namespace zidu {
namespace {

namespace fs = std::filesystem;
using PreferencesTest = EngineTest;

constexpr PreferenceKey kKey("key");

TEST_F(PreferencesTest, TheyReachAPrivateFileAfterTheFrameAndAfterTheQuitHandlers) {
    engine.preferences.SetString(kKey, "زیدو");
    Step();
    EXPECT_EQ(Preferences(engine.dataFolder).GetString(kKey), "زیدو");
    EXPECT_EQ(fs::status(engine.dataFolder.Path("preferences.json")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // The handler changes a value during Quit, so the change is kept only if saving comes after
    // the handlers.
    engine.onQuit.Subscribe(owner, [&] { engine.preferences.DeleteKey(kKey); });
    engine.Quit();
    EXPECT_FALSE(Preferences(engine.dataFolder).HasKey(kKey));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    // The first content is cut off, the second is valid JSON with a number where a string belongs.
    for (const auto& [content, keptAs] :
         {std::pair{R"({"key": "cut sh)", "preferences.json.damaged"},
          std::pair{R"({"key": 7})", "preferences.json.damaged-2"}}) {
        engine.dataFolder.Replace("preferences.json", content);
        EXPECT_FALSE(Preferences(engine.dataFolder).HasKey(kKey));
        EXPECT_EQ(engine.dataFolder.Read(keptAs), content);
    }
}

}  // namespace
}  // namespace zidu
