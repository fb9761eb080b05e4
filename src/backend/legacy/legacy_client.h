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
    std::map<std::string, std::vector<std::string>> details;
    int status = 0;  // the transport's, HTTP-like
};

struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    std::string CatalogVersion;
    std::string DisplayName;
    std::string Annotation;
    std::optional<std::map<std::string, std::string>> CustomData;
    std::optional<std::int32_t> RemainingUses;
    std::int32_t UnitPrice = 0;
    std::string UnitCurrency;
    std::optional<std::string> PurchaseDate;  // ISO 8601
    std::optional<std::string> Expiration;
    std::optional<std::string> BundleParent;
    std::vector<std::string> BundleContents;
};

struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string CatalogVersion;
    std::string DisplayName;
    std::string Description;
    std::vector<std::string> Tags;
    std::string CustomData;
    std::map<std::string, std::uint32_t> VirtualCurrencyPrices;
    std::map<std::string, std::uint32_t> RealCurrencyPrices;
    bool IsStackable = false;
    bool IsTradable = false;
    std::optional<std::int32_t> ConsumableUsageCount;
};

struct StoreItem {
    std::string ItemId;
    std::map<std::string, std::uint32_t> VirtualCurrencyPrices;
    std::map<std::string, std::uint32_t> RealCurrencyPrices;
    nlohmann::json CustomData;
    std::optional<std::uint32_t> DisplayPosition;
};

struct VirtualCurrencyRechargeTime {
    std::int32_t RechargeMax = 0;
    std::string RechargeTime;  // ISO 8601, when the next unit comes
    std::int32_t SecondsToRecharge = 0;
};

using VirtualCurrencyBalances = std::map<std::string, std::int32_t>;
using RechargeTimes = std::map<std::string, VirtualCurrencyRechargeTime>;

struct StatisticValue {
    std::string StatisticName;
    std::int32_t Value = 0;
    std::uint32_t Version = 0;
};
struct StatisticUpdate {
    std::string StatisticName;
    std::int32_t Value = 0;
};

struct UserDataRecord {
    std::string Value;
    std::string LastUpdated;
    bool isPublic = false;
};

struct UserTitleInfo {
    std::string DisplayName;
};
struct UserAccountInfo {
    std::string LegacyAccountId;
    std::string Username;
    std::optional<UserTitleInfo> TitleInfo;
};

struct EntityTokenResponse {
    std::string EntityToken;
    std::string TokenExpiration;
    std::string EntityId;
    std::string EntityType;
};

struct PlayerProfile {
    std::string PlayerId;
    std::string DisplayName;
};

// What the sign-in brings along when asked to.
struct GetPlayerCombinedInfoResultPayload {
    std::optional<UserAccountInfo> AccountInfo;
    std::optional<std::vector<StatisticValue>> PlayerStatistics;
    std::optional<std::map<std::string, std::string>> TitleData;
    std::optional<std::map<std::string, UserDataRecord>> UserData;
    std::optional<std::vector<ItemInstance>> UserInventory;
    std::optional<VirtualCurrencyBalances> UserVirtualCurrency;
    std::optional<RechargeTimes> UserVirtualCurrencyRechargeTimes;
    std::optional<PlayerProfile> PlayerProfile;
};

struct GetPlayerCombinedInfoRequestParams {
    bool GetPlayerProfile = false;
    bool GetPlayerStatistics = false;
    bool GetTitleData = false;
    bool GetUserData = false;
    bool GetUserInventory = false;
    bool GetUserVirtualCurrency = false;
    bool GetUserAccountInfo = false;
};

struct LoginWithAndroidDeviceIDRequest {
    std::string AndroidDeviceId;
    std::string AndroidDevice;  // the device's model
    bool CreateAccount = false;
    std::string TitleId;
    GetPlayerCombinedInfoRequestParams InfoRequestParameters;
};
struct LoginResult {
    bool NewlyCreated = false;
    std::string LegacyAccountId;
    EntityTokenResponse EntityToken;
    std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;
};

struct AndroidDevicePushNotificationRegistrationRequest {
    std::string DeviceToken;
    std::string ConfirmationMessage;
    bool SendPushNotificationConfirmation = false;
};

struct GetPlayerStatisticsResult {
    std::vector<StatisticValue> Statistics;
};
struct UpdatePlayerStatisticsRequest {
    std::vector<StatisticUpdate> Statistics;
};

struct GetCatalogItemsRequest {
    std::optional<std::string> CatalogVersion;
};
struct GetCatalogItemsResult {
    std::vector<CatalogItem> Catalog;
    GetCatalogItemsRequest Request;  // the one it answers
};

struct GetStoreItemsRequest {
    std::string StoreId;
    std::optional<std::string> CatalogVersion;
};
struct GetStoreItemsResult {
    std::string StoreId;
    std::string CatalogVersion;
    std::vector<StoreItem> Store;
    nlohmann::json MarketingData;
    std::string Source;
};

struct GetUserInventoryResult {
    std::vector<ItemInstance> Inventory;
    VirtualCurrencyBalances VirtualCurrency;
    RechargeTimes VirtualCurrencyRechargeTimes;
};

struct PurchaseItemRequest {
    std::string ItemId;
    std::int32_t Price = 0;
    std::string VirtualCurrency;
    std::optional<std::string> StoreId;
    std::optional<std::string> CatalogVersion;
    std::optional<std::string> CharacterId;
    std::map<std::string, std::string> CustomTags;
};
struct PurchaseItemResult {
    std::vector<ItemInstance> Items;
};

struct ConsumeItemRequest {
    std::string ItemInstanceId;
    std::int32_t ConsumeCount = 0;
    std::optional<std::string> CharacterId;
    std::map<std::string, std::string> CustomTags;
};
struct ConsumeItemResult {
    std::string ItemInstanceId;
    std::int32_t RemainingUses = 0;
};

struct ExecuteServerFunctionRequest {
    std::string FunctionName;
    nlohmann::ordered_json FunctionParameter;  // members in the order written
    std::optional<std::string> RevisionSelection;
    std::optional<bool> GeneratePlayStreamEvent;
    std::map<std::string, std::string> CustomTags;
};
struct ExecuteServerFunctionResult {
    std::string FunctionName;
    std::int32_t Revision = 0;
    nlohmann::json FunctionResult;
    std::vector<std::string> Logs;
    double ExecutionTimeSeconds = 0;
    nlohmann::json Error;  // the function's own, null when it ran to the end
};

template <class Result>
using Answer = std::function<void(const Result&)>;
// May be empty: a failure is then heard by nobody.
using ErrorHandler = std::function<void(const LegacyError&)>;

// Reads the JSON values of the title data.
struct LegacyJsonPlugin {
    nlohmann::json DeserializeObject(const std::string& text) const {
        return nlohmann::json::parse(text);
    }
};

// The ten calls of the hosted backend's client. Each calls exactly one of its two handlers, later,
// on the frame loop; the calls after sign-in go in the session that it opened.
class ILegacyClient {
public:
    virtual ~ILegacyClient() = default;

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
    LegacyJsonPlugin GetPlugin() const { return {}; }
};

}  // namespace zidu::legacy
