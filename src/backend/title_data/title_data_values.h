#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zidu {

// The server's title data: key to text. A structured value is JSON text inside the text.
using TitleDataMap = std::map<std::string, std::string>;

namespace BackendTitleDataKey {

inline constexpr std::string_view RoomServerSetting = "PhotonSetting";
inline constexpr std::string_view DollarExchangeRate = "DollarExchangeRate";
inline constexpr std::string_view ForceOptionalUpdate = "ForceOptionalUpdate";
inline constexpr std::string_view VerifyPurchaseWithServerAddress =
    "VerifyPurchaseWithServerAddress";
inline constexpr std::string_view MarketPurchaseFee = "MarketPurchaseFee";
inline constexpr std::string_view BannerSetting = "BannerSetting";
inline constexpr std::string_view WinnerCoinWeekly = "WinnerCoinWeekly";

}  // namespace BackendTitleDataKey

// The values below parse whole or not at all: a member of the wrong type, or text that is not a
// JSON object, gives nothing. A missing member keeps its default.

// Where the rooms are served. With `useCloud` the game keeps the server it was given and takes
// only the application id.
struct RoomServerSettingSchema {
    std::string serverAddress;
    std::int32_t port = 0;
    std::string protocol;
    std::string appId;
    bool useCloud = false;
};
std::optional<RoomServerSettingSchema> ParseRoomServerSetting(std::string_view text);

struct VerifyPurchaseLegacyData {
    bool isEnable = false;
    std::string serverAddress;
    std::string port;
};
std::optional<VerifyPurchaseLegacyData> ParseVerifyPurchase(std::string_view text);

// One row of a prize table: the ranks from `From` to `To` win `ItemName`.
struct PrizeContentRecord {
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::string itemName;
};
struct PrizeTableTitleData {
    std::vector<PrizeContentRecord> prizeContent;
};
std::optional<PrizeTableTitleData> ParsePrizeTable(std::string_view text);

// Text keys to 32-bit integers.
std::optional<std::map<std::string, std::int32_t>> ParseMarketPurchaseFee(std::string_view text);

// Whether the online game is open to the build whose version text is `version`.
struct OnlineGameValue {
    bool isEnable = false;
    std::string version;
};
std::optional<OnlineGameValue> ParseOnlineGame(std::string_view text);

// A decimal 32-bit integer, nothing around it.
std::optional<std::int32_t> ParseTitleDataInteger(std::string_view text);

}  // namespace zidu
