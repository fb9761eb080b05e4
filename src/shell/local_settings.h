#pragma once

#include "platform/engine/preferences.h"
#include "shell/services/save_service.h"

namespace zidu {

// The numbered local settings. Those that describe an interrupted match are preferences; the rest
// lie in the save file.
namespace LocalSetting {

inline constexpr SaveKey Coin{"1"};
inline constexpr SaveKey Avatar{"2"};
inline constexpr SaveKey Nickname{"3"};
inline constexpr SaveKey CardBackIndex{"4"};
inline constexpr SaveKey AvatarBorder{"5"};
inline constexpr SaveKey UserId{"6"};
inline constexpr PreferenceKey LastRoomName{"7"};
inline constexpr PreferenceKey LastGameModeIsOnline{"8"};
inline constexpr SaveKey SelectedMap{"9"};
inline constexpr PreferenceKey OfflineRoomProperties{"10"};
inline constexpr SaveKey BotLevel{"11"};
inline constexpr SaveKey GameState{"12"};
inline constexpr SaveKey Music{"13"};
inline constexpr SaveKey SFX{"14"};
inline constexpr SaveKey Gem{"15"};
inline constexpr SaveKey TotalGames{"16"};
inline constexpr SaveKey GameWon{"17"};
inline constexpr SaveKey LongestStreak{"18"};
inline constexpr SaveKey CurrentStreak{"19"};
inline constexpr SaveKey WinRatio{"20"};
inline constexpr SaveKey Nickname_Change_Counter{"21"};
inline constexpr SaveKey Avatar_Change_Counter{"22"};
inline constexpr SaveKey Avatar_Border_Change_Counter{"23"};
inline constexpr SaveKey Back_Card_Change_Counter{"24"};
inline constexpr SaveKey Total_Game_Online{"25"};
inline constexpr SaveKey Total_Game_Offline{"26"};
inline constexpr SaveKey GameLoss{"27"};
inline constexpr SaveKey Best_Win_Streak_Online{"28"};
inline constexpr SaveKey Current_Win_Streak_Online{"29"};
inline constexpr SaveKey Worst_Loss_Streak_Online{"30"};
inline constexpr SaveKey Current_Loss_Streak_Online{"31"};
inline constexpr SaveKey Best_Win_Streak_Offline{"32"};
inline constexpr SaveKey Current_Win_Streak_Offline{"33"};
inline constexpr SaveKey Worst_Loss_Streak_Offline{"34"};
inline constexpr SaveKey Current_Loss_Streak_Offline{"35"};
inline constexpr SaveKey Total_Purchase_Count{"36"};
inline constexpr SaveKey Total_Purchase_Amount{"37"};
inline constexpr PreferenceKey PauseGameTime{"38"};
inline constexpr PreferenceKey inGamePause{"39"};
inline constexpr SaveKey XpBooster{"40"};
inline constexpr SaveKey TrophyBooster{"41"};
inline constexpr SaveKey Haptics{"42"};
inline constexpr SaveKey FakeOnline{"43"};
inline constexpr SaveKey FakeOnlineName{"44"};
inline constexpr SaveKey FakeOnlineAvatar{"45"};
inline constexpr SaveKey FakeOnlineFrame{"46"};
inline constexpr SaveKey FakeOnlineBackCard{"47"};
inline constexpr SaveKey Total_Game_FakeOnline{"48"};

}  // namespace LocalSetting

namespace LocalSettings {

// A JSON object of board name to the end of the period last seen in a listing, Unix seconds as a
// JSON string.
inline constexpr SaveKey LeaderboardExpiryData{"LBExpiry"};
// A JSON object of board name to the period ends, Unix seconds as text, whose prizes were paid.
inline constexpr SaveKey LeaderboardPaidPrizes{"LBPaid"};

}  // namespace LocalSettings

namespace PrefsLangKey {

inline constexpr PreferenceKey langKey{"selected-locale"};

}  // namespace PrefsLangKey

}  // namespace zidu
