/*
 * Checks that settings held as components in the core world are stored and come back at the next
 * launch. Tests replace a component, step, relaunch, and look at the component or the stored text.
 * Some values are reached through the economy saves, others through the preferences.
 */
#include "services/settings/stored_settings.h"

#include "platform/rooms/room_client.h"
#include "support/game_test.h"

namespace zidu {
namespace {

class StoredSettingsTest : public GameTest {
protected:
    // Gives a dash for a key that holds nothing, which tells it apart from a stored 0.
    static std::string Stored(SaveKey key) { return EconomyServices::Saves().GetString(key, "-"); }
};

TEST_F(StoredSettingsTest, EveryKindOfValueSurvivesARestart) {
    player.Launch();
    EXPECT_EQ(core().Get<NickName>().value, "Guest PLayer");
    EXPECT_EQ(core().Get<Haptics>().value, 1);

    core().Replace<NickName>("مینا");
    core().Replace<MusicState>(0);
    core().Replace<TotalGames>(3);
    core().Replace<TotalGameFakeOnline>(2);
    core().Replace<GameWon>(1);
    core().Replace<TotalPurchaseAmount>(2.5F);
    core().Raise<FakeOnline>();
    // The changes get a frame to reach the storage before the relaunch.
    simulation.Step();
    player.Relaunch();

    EXPECT_EQ(core().Get<NickName>().value, "مینا");
    EXPECT_TRUE(player.mixer->muted["Music"]);
    EXPECT_EQ(core().Get<TotalGameFakeOnline>().value, 2);
    // One win in three games is 33.3 percent, kept as a whole number.
    EXPECT_EQ(core().Get<WinRatio>().value, 33);
    EXPECT_EQ(core().Get<TotalPurchaseAmount>().value, 2.5F);
    EXPECT_TRUE(core().Has<FakeOnline>());

    core().Clear<FakeOnline>();
    simulation.Step();
    EXPECT_EQ(Stored(LocalSetting::FakeOnline), "False");
}

TEST_F(StoredSettingsTest, ABrokenValueGivesItsDefault) {
    player.Launch();
    // The text 0x must not pass as a 0, and 99999999999 does not fit a 32-bit int. Six values are
    // written but five messages follow, so one of them is accepted as it stands.
    EconomyServices::Saves().SetString(LocalSetting::SFX, "0x");
    EconomyServices::Saves().SetString(LocalSetting::GameWon, "99999999999");
    EconomyServices::Saves().SetString(LocalSetting::FakeOnline, "yes");
    player.engine().preferences.SetString(PrefsLangKey::langKey, "xx");
    player.engine().preferences.SetString(LocalSetting::LastRoomName, "room");
    player.engine().preferences.SetString(LocalSetting::PauseGameTime, "noon");
    player.Relaunch();

    EXPECT_EQ(core().Get<SFXState>().value, 1);
    EXPECT_EQ(core().Get<GameWon>().value, 0);
    EXPECT_FALSE(core().Has<FakeOnline>());
    EXPECT_EQ(core().Get<CoreLanguage>().value, "en");
    EXPECT_FALSE(player.Shows("Resume"));
    EXPECT_EQ(TakeLogged("cannot be read"), 5);
}

TEST_F(StoredSettingsTest, OnlyRealChangesOfTheProfileAreCounted) {
    player.Launch();
    // The first 0 and the 4 count, the repeated 0 does not, which gives 2. The name is set to what
    // it already is, so its counter stays at 0.
    for (const int index : {0, 0, 4}) {
        core().Replace<CardBackIndex>(index);
        core().Replace<NickName>("Guest PLayer");
        simulation.Step();
    }
    EXPECT_EQ(Stored(LocalSetting::Back_Card_Change_Counter), "2");
    EXPECT_EQ(Stored(LocalSetting::Nickname_Change_Counter), "0");
}

TEST_F(StoredSettingsTest, TheLocalRoomKeepsTheStoredUserId) {
    player.Launch();
    EconomyServices::Saves().SetString(LocalSetting::UserId, "a1");
    core().Raise<PauseInGame>();
    RoomClient::instance().EnterOfflineMode();
    simulation.Step();
    // If no room had been made, the unchanged id would prove nothing.
    ASSERT_NE(RoomClient::instance().CurrentRoom(), nullptr);
    EXPECT_EQ(Stored(LocalSetting::UserId), "a1");
}

}  // namespace
}  // namespace zidu
