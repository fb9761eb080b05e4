/*
 * Gives the catalog's keys, tags and property names as compile-time strings, grouped in one nested
 * namespace per kind so that the same word can serve in several. Each constant is a plain `const
 * char*`, which converts to the `std::string` and `std::string_view` that components such as
 * GameCatalogItem take. Comparing two of the constants with `==` compares addresses, so turn one
 * side into a string or a view first. The compiler can't check the text against the catalog: a
 * changed letter still builds and simply stops matching.
 */
#pragma once

// The names by which the code speaks of the catalog. Case counts, and the spellings are stored.
// An entry that is not here is reached through a store, a tag or a property that holds its key.
namespace zidu::CatalogKeys {

namespace Currencies {
// Differs from Tag::Coin by its capital alone, and the two don't match: "coin" names the currency,
// "Coin" is a tag.
inline constexpr auto coin = "coin";
inline constexpr auto gem = "gem";
inline constexpr auto xp = "xp";
inline constexpr auto trophy = "trophy";
inline constexpr auto fuel = "fuel";
}  // namespace Currencies

namespace Items {
inline constexpr auto backCard_1 = "backCard_1";
inline constexpr auto avatar_1 = "avatar_1";
inline constexpr auto frame_1 = "frame_1";
inline constexpr auto booster_Xp = "booster_Xp";
inline constexpr auto booster_Trophy = "booster_Trophy";
}  // namespace Items

namespace Transactions {
// A transaction has its own key, apart from the item's: this one is "useXpBooster", while the
// booster itself is Items::booster_Xp.
inline constexpr auto useXpBooster = "useXpBooster";
inline constexpr auto useTrophyBooster = "useTrophyBooster";
inline constexpr auto tr_Fuel = "tr_Fuel";
// The text can't be derived from the constant's name, as it can for its neighbours.
inline constexpr auto tilePassSuperVip = "comdovrektilepass_supervip";
// The prizes of the boards' periods, by place.
inline constexpr auto leaderboardWeeklyReward1 = "leaderboardWeeklyReward1";
inline constexpr auto leaderboardWeeklyReward2 = "leaderboardWeeklyReward2";
inline constexpr auto leaderboardWeeklyReward3 = "leaderboardWeeklyReward3";
// The numbered keys stop at 3, so a key built from a place number fits only places 1 to 3: place 4
// would give "leaderboardWeeklyReward4", which is not among these.
inline constexpr auto leaderboardWeeklyRewardRest = "leaderboardWeeklyRewardRest";
inline constexpr auto leaderboardMonthlyReward1 = "leaderboardMonthlyReward1";
inline constexpr auto leaderboardMonthlyReward2 = "leaderboardMonthlyReward2";
inline constexpr auto leaderboardMonthlyReward3 = "leaderboardMonthlyReward3";
inline constexpr auto leaderboardMonthlyRewardRest = "leaderboardMonthlyRewardRest";
}  // namespace Transactions

namespace Stores {
// C++ reserves this name in the global namespace only, so the constant must stay inside a nested
// one.
inline constexpr auto main = "main";
inline constexpr auto myGameStore = "myGameStore";
inline constexpr auto booster = "booster";
inline constexpr auto background = "background";
inline constexpr auto avatar = "avatar";
inline constexpr auto frame = "frame";
inline constexpr auto backCard = "backCard";
inline constexpr auto emote = "emote";
inline constexpr auto chat = "chat";
inline constexpr auto cardDailyGift = "cardDailyGift";
inline constexpr auto tilePass = "tilePass";
}  // namespace Stores

namespace Tag {
// GameCatalogItem::HasTag() compares whole tags, case included: an item tagged "Coin" answers true
// for Coin and false for Currencies::coin.
inline constexpr auto NotAvailableInPatch = "NotAvailableInPatch";
inline constexpr auto MustExist = "MustExist";
inline constexpr auto BackCard = "BackCard";
inline constexpr auto Avatar = "Avatar";
inline constexpr auto Frame = "Frame";
inline constexpr auto OnlineMap = "OnlineMap";
inline constexpr auto OfflineMap = "OfflineMap";
inline constexpr auto Coin = "Coin";
inline constexpr auto Gem = "Gem";
// Lower case, unlike the other tags. Currencies::xp has the same name and text, so an unqualified
// `xp` is ambiguous where using directives open both namespaces.
inline constexpr auto xp = "xp";
inline constexpr auto Background = "Background";
inline constexpr auto Booster = "Booster";
inline constexpr auto Trophy = "Trophy";
inline constexpr auto PerRound = "PerRound";
inline constexpr auto Timer = "Timer";
inline constexpr auto Default = "Default";
inline constexpr auto Emote = "Emote";
inline constexpr auto Chat = "Chat";
inline constexpr auto PerAd = "PerAd";
inline constexpr auto BeforeGame = "BeforeGame";
inline constexpr auto BuyBooster = "BuyBooster";
inline constexpr auto Clan = "Clan";
inline constexpr auto CardDailyGift = "CardDailyGift";
inline constexpr auto TilePass = "TilePass";
inline constexpr auto Free = "Free";
inline constexpr auto Vip = "Vip";
inline constexpr auto Fuel = "Fuel";
inline constexpr auto LeaderboardReward = "LeaderboardReward";
inline constexpr auto Weekly = "Weekly";
inline constexpr auto Monthly = "Monthly";
}  // namespace Tag

// "Icon" is a shop tile's picture, "icon" a reward's.
namespace StaticProperties {
inline constexpr auto Image = "Image";
inline constexpr auto icon = "icon";
inline constexpr auto MapId = "MapId";
inline constexpr auto Player_Amount = "Player_Amount";
inline constexpr auto Map_Entry_Transaction_Key = "Map_Entry_Transaction_Key";
inline constexpr auto Map_Reward_Transaction_Key = "Map_Reward_Transaction_Key";
inline constexpr auto IsMapOnRound = "IsMapOnRound";
inline constexpr auto MapRounds = "MapRounds";
inline constexpr auto IsMapOnScore = "IsMapOnScore";
inline constexpr auto MapMinScore = "MapMinScore";
inline constexpr auto Map_Lose_Transaction_Key = "Map_Lose_Transaction_Key";
inline constexpr auto TilePassReward = "TilePassReward";
inline constexpr auto Icon = "Icon";
inline constexpr auto CurrencyIcon = "CurrencyIcon";
inline constexpr auto BackgroundImage = "BackgroundImage";
inline constexpr auto ActiveHour = "ActiveHour";
// Here the name and the stored key differ, so search for the text as well when tracing its use.
inline constexpr auto EmoteAnimation = "Emote_Spine_Prefab";
inline constexpr auto LocalizationKey = "LocalizationKey";
inline constexpr auto Rarity = "Rarity";
inline constexpr auto index = "index";
// The picture of a payout on the boards' prizes.
inline constexpr auto LeaderboardIcon = "LeaderboardIcon";
}  // namespace StaticProperties

namespace MutableProperties {
// Correcting the text would make it another key, and values stored under this one would no longer
// be found.
inline constexpr auto Equipped = "Equiped";  // the stored key keeps its spelling
inline constexpr auto EndTime = "EndTime";
inline constexpr auto DeckId = "DeckId";
}  // namespace MutableProperties

}  // namespace zidu::CatalogKeys
