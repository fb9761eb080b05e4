/*
 * Ties each stored component to its key and fallback at compile time, and moves values between the
 * core and the save service as text. Loaders and writers look up the same kSetting entry, so a
 * value is read under the key it was written under. FieldOf reaches a component's single field,
 * which Write stores and Read later brings back.
 */
#pragma once

#include <optional>
#include <string_view>

#include "shell/components/boosters.h"
#include "shell/components/maps.h"
#include "shell/components/match.h"
#include "shell/components/profile.h"
#include "shell/components/purchases.h"
#include "shell/components/settings.h"
#include "shell/components/statistics.h"
#include "shell/local_settings.h"
#include "shell/nickname.h"
#include "shell/services/economy_services.h"
#include "shell/stored_preference.h"

// The core world's components that the save file mirrors. A flag is stored as a boolean, any other
// as the text of its one field.
namespace zidu::settings {

// Made from a key alone, as in Read<int>({counter}), it falls back to "0".
struct Setting {
    SaveKey key;
    // Stands in for a text that is absent or broken. With "" nothing is loaded then.
    std::string_view fallback = "0";
};

namespace Keys = LocalSetting;

// clang-format off
template <class C> extern const Setting kSetting;
// Every component used with kSetting needs an entry like these, as the general template is
// declared but never defined.
template <> inline constexpr Setting kSetting<Currency>{Keys::Coin};
template <> inline constexpr Setting kSetting<Gem>{Keys::Gem};
// ProfileWriter also compares a new name with this default while none is saved.
template <> inline constexpr Setting kSetting<NickName>{Keys::Nickname, kDefaultNickname};
template <> inline constexpr Setting kSetting<PlayerAvatarIndex>{Keys::Avatar, ""};
template <> inline constexpr Setting kSetting<PlayerAvatarBorderIndex>{Keys::AvatarBorder, ""};
template <> inline constexpr Setting kSetting<CardBackIndex>{Keys::CardBackIndex, ""};
template <> inline constexpr Setting kSetting<SelectedMap>{Keys::SelectedMap, ""};

// These start switched on, as the settings view takes any value but 0 as on.
template <> inline constexpr Setting kSetting<MusicState>{Keys::Music, "1"};
template <> inline constexpr Setting kSetting<SFXState>{Keys::SFX, "1"};
template <> inline constexpr Setting kSetting<Haptics>{Keys::Haptics, "1"};

// Statistics start from 0 on a fresh save.
template <> inline constexpr Setting kSetting<TotalGames>{Keys::TotalGames};
template <> inline constexpr Setting kSetting<TotalGameOnline>{Keys::Total_Game_Online};
template <> inline constexpr Setting kSetting<TotalGameOffline>{Keys::Total_Game_Offline};
template <> inline constexpr Setting kSetting<TotalGameFakeOnline>{Keys::Total_Game_FakeOnline};
template <> inline constexpr Setting kSetting<GameWon>{Keys::GameWon};
template <> inline constexpr Setting kSetting<GameLoss>{Keys::GameLoss};
template <> inline constexpr Setting kSetting<WinRatio>{Keys::WinRatio};
template <> inline constexpr Setting kSetting<LongestStreak>{Keys::LongestStreak};
template <> inline constexpr Setting kSetting<CurrentStreak>{Keys::CurrentStreak};
template <> inline constexpr Setting kSetting<BestWinStreakOnline>{Keys::Best_Win_Streak_Online};
template <> inline constexpr Setting kSetting<CurrentWinStreakOnline>{Keys::Current_Win_Streak_Online};
template <> inline constexpr Setting kSetting<WorstLossStreakOnline>{Keys::Worst_Loss_Streak_Online};
template <> inline constexpr Setting kSetting<CurrentLossStreakOnline>{Keys::Current_Loss_Streak_Online};
template <> inline constexpr Setting kSetting<BestWinStreakOffline>{Keys::Best_Win_Streak_Offline};
template <> inline constexpr Setting kSetting<CurrentWinStreakOffline>{Keys::Current_Win_Streak_Offline};
template <> inline constexpr Setting kSetting<WorstLossStreakOffline>{Keys::Worst_Loss_Streak_Offline};
template <> inline constexpr Setting kSetting<CurrentLossStreakOffline>{Keys::Current_Loss_Streak_Offline};

template <> inline constexpr Setting kSetting<PurchaseCount>{Keys::Total_Purchase_Count};
template <> inline constexpr Setting kSetting<TotalPurchaseAmount>{Keys::Total_Purchase_Amount};

// Flags are read as bool, so their fallback is spelled as one instead of being left at "0".
template <> inline constexpr Setting kSetting<XpBoosterSelected>{Keys::XpBooster, "false"};
template <> inline constexpr Setting kSetting<TrophyBoosterSelected>{Keys::TrophyBooster, "false"};
template <> inline constexpr Setting kSetting<FakeOnline>{Keys::FakeOnline, "false"};
// clang-format on

template <class C>
const auto& FieldOf(const C& component) {
    // The binding accepts exactly one field, so a component that gains a second one stops
    // compiling rather than being stored in part.
    const auto& [field] = component;
    // Refers into the component itself, so the result must not outlive it.
    return field;
}

// Tries the saved text first, then the fallback. For an int with the fallback "0", a saved "12"
// gives 12, a missing key gives 0 silently, and a broken text gives 0 after a warning. The result
// is empty only if the fallback does not parse either, so a caller may dereference it unchecked
// only when the fallback is known to parse.
template <class T>
std::optional<T> Read(const Setting& setting) {
    ISaveService& save = EconomyServices::Saves();
    if (save.HasKey(setting.key)) {
        if (auto value = FromStoredText<T>(save.GetString(setting.key, setting.fallback))) {
            return value;
        }
        WarnOfUnreadableSetting(setting.key.text());
    }
    return FromStoredText<T>(setting.fallback);
}

// The text has to be one that FromStoredText can parse as the type it is later read as, or Read
// warns and falls back.
template <class T>
void Write(SaveKey key, const T& value) {
    EconomyServices::Saves().SetString(key, ToStoredText(value));
}

}  // namespace zidu::settings
