/*
 * Sets the boundary between the legacy adapter and the hosted backend: plain value records, and an
 * abstract client that takes a request with a handler for the answer and one for the failure. The
 * adapter's systems reach the client through this interface alone and keep the result records,
 * whole or in parts, as components on entities. A changed record therefore touches both the
 * client's implementation and the systems that mirror it. The login has to be answered before the
 * calls that need its session.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// The records of the earlier hosted backend that the legacy adapter speaks to, and the calls it
// makes. An optional member tells a part that was not sent from one that came empty.
namespace zidu::legacy {

struct LegacyError {
    int code = 0;
    std::string message;
    // One key can carry several messages.
    std::map<std::string, std::vector<std::string>> details;
    int status = 0;  // the transport's, HTTP-like
};

// An item the player owns. A purchase names an item by itemId, while consuming names the owned
// piece by itemInstanceId, so the two ids cannot be swapped.
struct ItemInstance {
    std::string itemId;
    std::string itemInstanceId;
    std::string itemClass;
    std::string catalogVersion;
    std::string displayName;
    std::string annotation;
    std::optional<std::map<std::string, std::string>> customData;
    // No value means that no count was sent, which differs from a count of 0.
    std::optional<std::int32_t> remainingUses;
    std::int32_t unitPrice = 0;
    std::string unitCurrency;
    std::optional<std::string> purchaseDate;  // ISO 8601
    std::optional<std::string> expiration;
    std::optional<std::string> bundleParent;
    std::vector<std::string> bundleContents;
};

struct CatalogItem {
    std::string itemId;
    std::string itemClass;
    std::string catalogVersion;
    std::string displayName;
    std::string description;
    std::vector<std::string> tags;
    // A single text here, but a map of texts in ItemInstance and a JSON value in StoreItem, so
    // code that reads one does not fit the others.
    std::string customData;
    // Prices are unsigned here, but PurchaseItemRequest::price is signed. A price of 3,000,000,000
    // fits this map and not the request, whose largest value is 2,147,483,647.
    std::map<std::string, std::uint32_t> virtualCurrencyPrices;
    std::map<std::string, std::uint32_t> realCurrencyPrices;
    bool isStackable = false;
    bool isTradable = false;
    std::optional<std::int32_t> consumableUsageCount;
};

// Holds its own prices beside those of the catalog item with the same itemId; the name and
// description are found only in the catalog.
struct StoreItem {
    std::string itemId;
    std::map<std::string, std::uint32_t> virtualCurrencyPrices;
    std::map<std::string, std::uint32_t> realCurrencyPrices;
    nlohmann::json customData;
    // Without a value no position was sent; 0 is a position.
    std::optional<std::uint32_t> displayPosition;
};

struct VirtualCurrencyRechargeTime {
    std::int32_t rechargeMax = 0;
    std::string rechargeTime;  // ISO 8601, when the next unit comes
    std::int32_t secondsToRecharge = 0;
};

using VirtualCurrencyBalances = std::map<std::string, std::int32_t>;
using RechargeTimes = std::map<std::string, VirtualCurrencyRechargeTime>;

struct StatisticValue {
    std::string statisticName;
    std::int32_t value = 0;
    std::uint32_t Version = 0;
};
// Has no version, unlike the value that is read back, so a write cannot say which version it
// builds on.
struct StatisticUpdate {
    std::string statisticName;
    std::int32_t value = 0;
};

// User data wraps each text in this record, while title data is a plain map of texts; the two maps
// are not interchangeable.
struct UserDataRecord {
    std::string value;
    std::string lastUpdated;
    bool isPublic = false;
};

struct UserTitleInfo {
    std::string displayName;
};
struct UserAccountInfo {
    std::string legacyAccountId;
    std::string username;
    // May be missing even when the account info was sent; the sign-in then stores an empty display
    // name.
    std::optional<UserTitleInfo> titleInfo;
};

struct EntityTokenResponse {
    std::string entityToken;
    std::string tokenExpiration;
    std::string entityId;
    std::string entityType;
};

struct PlayerProfile {
    std::string playerId;
    std::string displayName;
};

// What the sign-in brings along when asked to.
struct GetPlayerCombinedInfoResultPayload {
    std::optional<UserAccountInfo> accountInfo;
    std::optional<std::vector<StatisticValue>> playerStatistics;
    std::optional<std::map<std::string, std::string>> titleData;
    std::optional<std::map<std::string, UserDataRecord>> userData;
    std::optional<std::vector<ItemInstance>> userInventory;
    std::optional<VirtualCurrencyBalances> userVirtualCurrency;
    // No flag in GetPlayerCombinedInfoRequestParams asks for this part by name, so readers must
    // expect it to be missing.
    std::optional<RechargeTimes> userVirtualCurrencyRechargeTimes;
    std::optional<PlayerProfile> playerProfile;
};

// Everything is off by default. A new part needs a flag here, a member in the payload above and a
// system that reads it.
struct GetPlayerCombinedInfoRequestParams {
    bool getPlayerProfile = false;
    bool getPlayerStatistics = false;
    bool getTitleData = false;
    bool getUserData = false;
    bool getUserInventory = false;
    bool getUserVirtualCurrency = false;
    bool getUserAccountInfo = false;
};

struct LoginWithAndroidDeviceIDRequest {
    std::string androidDeviceId;
    std::string androidDevice;  // the device's model
    // Off unless the caller sets it; the adapter's sign-in does.
    bool createAccount = false;
    std::string titleId;
    GetPlayerCombinedInfoRequestParams infoRequestParameters;
};
struct LoginResult {
    bool newlyCreated = false;
    std::string legacyAccountId;
    EntityTokenResponse entityToken;
    // Optional on two levels: check the payload first, then the part wanted from it.
    std::optional<GetPlayerCombinedInfoResultPayload> infoResultPayload;
};

struct AndroidDevicePushNotificationRegistrationRequest {
    std::string deviceToken;
    std::string confirmationMessage;
    bool sendPushNotificationConfirmation = false;
};

struct GetPlayerStatisticsResult {
    std::vector<StatisticValue> statistics;
};
// The call that sends this answers with a bool only, so the stored values have to be read with
// GetPlayerStatistics.
struct UpdatePlayerStatisticsRequest {
    std::vector<StatisticUpdate> statistics;
};

struct GetCatalogItemsRequest {
    std::optional<std::string> catalogVersion;
};
struct GetCatalogItemsResult {
    std::vector<CatalogItem> catalog;
    // The catalog mirror takes its key from here, as the result names no version itself. A client
    // that leaves it unset files the catalog under the key for no version.
    GetCatalogItemsRequest request;  // the one it answers
};

struct GetStoreItemsRequest {
    std::string storeId;
    std::optional<std::string> catalogVersion;
};
struct GetStoreItemsResult {
    std::string storeId;
    std::string catalogVersion;
    std::vector<StoreItem> store;
    nlohmann::json marketingData;
    std::string source;
};

// These parts are not optional, unlike those of the login payload: an empty map cannot be told
// from one that was not sent, and it replaces the mirrored one.
struct GetUserInventoryResult {
    std::vector<ItemInstance> inventory;
    VirtualCurrencyBalances virtualCurrency;
    RechargeTimes virtualCurrencyRechargeTimes;
};

struct PurchaseItemRequest {
    std::string itemId;
    std::int32_t price = 0;
    std::string virtualCurrency;
    std::optional<std::string> storeId;
    std::optional<std::string> catalogVersion;
    std::optional<std::string> characterId;
    std::map<std::string, std::string> customTags;
};
struct PurchaseItemResult {
    std::vector<ItemInstance> items;
};

struct ConsumeItemRequest {
    std::string itemInstanceId;
    // Starts at 0, so the caller has to set how many uses to take.
    std::int32_t consumeCount = 0;
    std::optional<std::string> characterId;
    std::map<std::string, std::string> customTags;
};
struct ConsumeItemResult {
    std::string itemInstanceId;
    std::int32_t remainingUses = 0;
};

struct ExecuteServerFunctionRequest {
    std::string functionName;
    // A plain nlohmann::json object sorts its members by key: b written before a would come out as
    // a, b. This type keeps b, a.
    nlohmann::ordered_json functionParameter;  // members in the order written
    std::optional<std::string> revisionSelection;
    // Three states: true, false, and not stated.
    std::optional<bool> generatePlayStreamEvent;
    std::map<std::string, std::string> customTags;
};
struct ExecuteServerFunctionResult {
    std::string functionName;
    std::int32_t revision = 0;
    nlohmann::json functionResult;
    std::vector<std::string> Logs;
    double executionTimeSeconds = 0;
    // A function that fails on its own still arrives through the answer handler, so that handler
    // must check this member. ErrorHandler hears only of a call that failed.
    nlohmann::json error;  // the function's own, null when it ran to the end
};

// The result is passed by reference, so a handler copies what it wants to keep; the adapter's
// systems copy it into an entity.
template <class Result>
using Answer = std::function<void(const Result&)>;
// May be empty: a failure is then heard by nobody.
using ErrorHandler = std::function<void(const LegacyError&)>;

// Reads the JSON values of the title data.
struct LegacyJsonPlugin {
    // Throws nlohmann::json::parse_error when the text is not valid JSON, so a title value that is
    // a bare word must not be passed here unguarded.
    nlohmann::json DeserializeObject(const std::string& text) const {
        return nlohmann::json::parse(text);
    }
};

// The ten calls of the hosted backend's client. Each calls exactly one of its two handlers, later,
// on the frame loop; the calls after sign-in go in the session that it opened.
class ILegacyClient {
public:
    virtual ~ILegacyClient() = default;

    // The request may be a temporary that ends with the call, as in the adapter's sign-in, so an
    // implementation that answers later must copy what it needs from it. The handlers come by
    // value and can be moved into storage. The same holds for the calls below.
    virtual void LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request,
                                          Answer<LoginResult> answer, ErrorHandler error) = 0;
    virtual void AndroidDevicePushNotificationRegistration(
        const AndroidDevicePushNotificationRegistrationRequest& request, Answer<bool> answer,
        ErrorHandler error) = 0;
    virtual void GetPlayerStatistics(Answer<GetPlayerStatisticsResult> answer,
                                     ErrorHandler error) = 0;
    virtual void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                                        Answer<bool> answer, ErrorHandler error) = 0;
    virtual void GetCatalogItems(const GetCatalogItemsRequest& request,
                                 Answer<GetCatalogItemsResult> answer, ErrorHandler error) = 0;
    virtual void GetStoreItems(const GetStoreItemsRequest& request,
                               Answer<GetStoreItemsResult> answer, ErrorHandler error) = 0;
    virtual void GetUserInventory(Answer<GetUserInventoryResult> answer, ErrorHandler error) = 0;
    virtual void PurchaseItem(const PurchaseItemRequest& request, Answer<PurchaseItemResult> answer,
                              ErrorHandler error) = 0;
    virtual void ConsumeItem(const ConsumeItemRequest& request, Answer<ConsumeItemResult> answer,
                             ErrorHandler error) = 0;
    virtual void ExecuteServerFunction(const ExecuteServerFunctionRequest& request,
                                       Answer<ExecuteServerFunctionResult> answer,
                                       ErrorHandler error) = 0;

    // The configured game, which the sign-in names.
    virtual std::string TitleId() const = 0;
    // The plugin has no state, so a new one is returned each time and nothing needs to be kept
    // alive.
    LegacyJsonPlugin GetPlugin() const { return {}; }
};

}  // namespace zidu::legacy
