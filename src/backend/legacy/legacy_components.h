#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/legacy/playfab_client.h"
#include "platform/economy/definitions.h"
#include "shell/component.h"

// The components of the earlier backend adapter. Where one name exists in two worlds, the world's
// name leads.
namespace zidu::legacy {

// On the one account entity of the core world.
struct Playfab : CoreComponent<Unique> {};
struct PlayfabAuthenticate : CoreComponent<AnyAdded> {};
struct PlayfabId : CoreComponent<> {
    std::string value;
};
struct PlayfabNewPlayer : CoreComponent<> {
    bool value = false;
};
struct PlayfabEntityToken : CoreComponent<> {
    EntityTokenResponse value;
};
struct PlayfabTitleData : CoreComponent<AnyAdded> {
    std::map<std::string, std::string> value;
};
struct PlayfabUserAccountInfo : CoreComponent<AnyAdded> {
    UserAccountInfo value;
};
struct PlayfabUserDisplayName : CoreComponent<> {
    std::string value;
};
struct PlayfabUserData : CoreComponent<> {
    std::map<std::string, UserDataRecord> value;
};
struct PlayerStatistics : CoreComponent<> {
    std::vector<StatisticValue> value;
};
struct PushNotificationToken : CoreComponent<> {
    std::string value;
};
struct PlayfabProfileAvatarURL : CoreComponent<> {
    std::string value;
};
struct ReferraledByPlayer : CoreComponent<> {
    std::string value;
};
struct PlayfabSerializerPlugin : CoreComponent<Unique> {
    PlayfabJsonPlugin value;
};

// The sign-in request and what it asks the sign-in to bring along; game world.
struct RequestPlayfabDeviceAuthenticate : GameComponent<> {};
struct GetPlayerProfile : GameComponent<> {};
struct GetPlayerStatistics : GameComponent<> {};
struct GetTitleData : GameComponent<> {};
struct GetUserData : GameComponent<> {};
struct GetUserInventory : GameComponent<> {};
struct GetUserVirtualCurrency : GameComponent<> {};
struct PlayfabLoginResult : GameComponent<> {
    LoginResult value;
};
struct PlayfabUserDataComponentResult : GameComponent<> {
    std::map<std::string, UserDataRecord> value;
};

// The statistics queue; core world unless it says.
struct RequestUpdatePlayerStatistics : CoreComponent<> {
    UpdatePlayerStatisticsRequest value;  // never without a statistic
};
struct InstantUpdatePlayerStatistics : CoreComponent<> {};
struct WithDelayUpdatePlayerStatistics : CoreComponent<> {};
struct UpdatingPlayfabStatistics : CoreComponent<Unique> {};
struct InstantUpdatePlayerStatisticsSuccss : CoreComponent<DestroyAtCleanup> {
    std::string statisticsName;
    std::int32_t value = 0;
};
struct PendingPlayerStatisticsUpdate : CoreComponent<> {
    std::string stastisticsName;
    std::int32_t value = 0;
};
struct StatisticsUpdatePass : CoreComponent<> {};
struct GetPlayerStatisticsResultComponent : GameComponent<> {
    std::vector<StatisticValue> value;
};

// The economy mirror: the answers on the core world's account entity, the requests and answers in
// the game world.
struct PlayfabCatalogItems : CoreComponent<> {
    std::vector<CatalogItem> value;
};
struct PlayfabCatalogVersion : CoreComponent<> {
    std::string storeId;  // the catalog version, whatever the name says
    static constexpr auto kPrimaryKeys = std::tuple{&PlayfabCatalogVersion::storeId};
};
struct CorePlayfabGetStoreItemsResult : CoreComponent<AnyAdded> {
    GetStoreItemsResult value;
};
struct CorePlayfabStoreId : CoreComponent<> {
    std::string value;
};
struct PlayfabStoreItems : CoreComponent<> {
    std::vector<StoreItem> value;
};
struct PlayfabUserInventory : CoreComponent<> {
    std::vector<ItemInstance> value;
};
struct PlayfabVirtualCurrency : CoreComponent<> {
    std::optional<VirtualCurrencyBalances> value;
};
struct PlayfabVirtualCurrencyRechargeTime : CoreComponent<> {
    RechargeTimes value;
};
struct PlayfabGetCatalogItemRequest : GameComponent<> {
    std::optional<std::string> catalogVersion;
};
struct PlayfabGetCatalogItemResult : GameComponent<> {
    GetCatalogItemsResult value;
};
struct PlayfabGetStoreItemsRequest : GameComponent<> {
    GetStoreItemsRequest value;
};
struct GamePlayfabGetStoreItemsResult : GameComponent<AnyAdded> {
    GetStoreItemsResult value;
};
struct PlayfabGetUserInventoryResult : GameComponent<> {
    std::vector<ItemInstance> value;
};
struct PlayfabGetVirtualCurrnecyResult : GameComponent<> {
    std::optional<VirtualCurrencyBalances> value;
};
struct PlayfabGetVirtualCurrnecyRechargeTimeResult : GameComponent<> {
    RechargeTimes value;
};

// Purchases and consumption; game world.
struct PlayfabPurchaseRequest : GameComponent<> {
    PurchaseItemRequest value;
};
struct PlayfabPurchaseItemResult : GameComponent<> {
    PurchaseItemResult value;
};
struct PlayfabConsumeItemRequest : GameComponent<> {
    ConsumeItemRequest value;
};
struct PlayfabConsumeItemResult : GameComponent<> {
    ConsumeItemResult value;
};
struct PlayfabErrorCallback : GameComponent<> {
    ErrorHandler value;
};
struct PlayfabItemId : GameComponent<> {
    std::string value;
};
struct PlayfabPrice : GameComponent<> {
    std::int32_t value = 0;
};
struct GamePlayfabStoreId : GameComponent<> {
    std::string value;
};
struct PlayfabVirtualCurrencyType : GameComponent<> {
    std::string value;
};
struct PlayfabCatalogId : GameComponent<> {
    std::string value;
};

// The support mailbox; foundation world unless it says.
struct PlayfabItemInstanceGrantByAdmin : FoundationComponent<> {
    ItemInstance value;
};
struct PlayfabSupportMessage : FoundationComponent<> {};
struct ClaimedSupportMessage : FoundationComponent<SelfAdded> {};
struct RequestClaimSupportMessage : FoundationComponent<RemoveAtCleanup> {};
struct PlayfabSupportMailBox : FoundationComponent<Unique> {};
struct PlayfabSupportMailBoxOn : FoundationComponent<AnyAdded, AnyRemoved> {};
struct SupportIAP : FoundationComponent<> {
    const economy::IAPTransaction* value = nullptr;
};
struct SupportVirtualTransaction : FoundationComponent<> {
    const economy::VirtualTransaction* value = nullptr;
};
struct SupportItem : FoundationComponent<SelfAdded> {
    const economy::InventoryItemDefinition* value = nullptr;  // none for another kind of entry
};
struct SupportItemOwn : FoundationComponent<SelfAdded> {};
struct SupportItemQuantity : FoundationComponent<SelfAdded> {
    std::int32_t value = 0;
};
struct SupportAcheivement : FoundationComponent<> {};
struct RequestConsumePlayfabItem : CoreComponent<> {};
struct PlayfabItemInstanceId : CoreComponent<> {
    std::string value;
};

// Server functions; game world.
struct PlayfabExecuteCloudScriptRequest : GameComponent<> {
    ExecuteCloudScriptRequest value;
};
struct PlayfabExecuteCloudScriptResult : GameComponent<> {
    ExecuteCloudScriptResult value;
};

}  // namespace zidu::legacy
