/*
 * Declares the data that the adapter's systems hand to one another; there is no behaviour here,
 * and the base of a component picks its world and traits. Components with a value carry a payload,
 * while empty ones are flags whose adding or removing sets reactive systems going. In the
 * statistics and server function flows, an answer from the client first becomes a component on a
 * new game entity, and what must last is then copied to the account entity in the core world.
 * Support messages are built in the foundation world from the mirrored inventory.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/legacy/legacy_client.h"
#include "platform/economy/definitions.h"
#include "shell/component.h"

// The components of the earlier backend adapter. Where one name exists in two worlds, the world's
// name leads.
namespace zidu::legacy {

// On the one account entity of the core world.
struct Legacy : CoreComponent<Unique> {};
struct LegacyAuthenticate : CoreComponent<AnyAdded> {};
// Its presence on the account lets pending statistics be sent, and its arrival repeats those that
// were waiting.
struct LegacyId : CoreComponent<> {
    std::string value;
};
struct LegacyNewPlayer : CoreComponent<> {
    bool value = false;
};
struct LegacyEntityToken : CoreComponent<> {
    EntityTokenResponse value;
};
struct LegacyTitleData : CoreComponent<AnyAdded> {
    std::map<std::string, std::string> value;
};
struct LegacyUserAccountInfo : CoreComponent<AnyAdded> {
    UserAccountInfo value;
};
struct LegacyUserDisplayName : CoreComponent<> {
    std::string value;
};
struct LegacyUserData : CoreComponent<> {
    std::map<std::string, UserDataRecord> value;
};
// Replaced whole by a fetch. The batch builder compares pending values with it; until it exists,
// no value counts as already known.
struct PlayerStatistics : CoreComponent<> {
    std::vector<StatisticValue> value;
};
struct PushNotificationToken : CoreComponent<> {
    std::string value;
};
struct LegacyProfileAvatarURL : CoreComponent<> {
    std::string value;
};
struct ReferredByPlayer : CoreComponent<> {
    std::string value;
};
struct LegacySerializerPlugin : CoreComponent<Unique> {
    LegacyJsonPlugin value;
};

// The sign-in request and what it asks the sign-in to bring along; game world.
struct RequestLegacyDeviceAuthenticate : GameComponent<> {};
struct GetPlayerProfile : GameComponent<> {};
struct GetPlayerStatistics : GameComponent<> {};
struct GetTitleData : GameComponent<> {};
struct GetUserData : GameComponent<> {};
struct GetUserInventory : GameComponent<> {};
struct GetUserVirtualCurrency : GameComponent<> {};
struct LegacyLoginResult : GameComponent<> {
    LoginResult value;
};
struct LegacyUserDataComponentResult : GameComponent<> {
    std::map<std::string, UserDataRecord> value;
};

// The statistics queue; core world unless it says.
struct RequestUpdatePlayerStatistics : CoreComponent<> {
    UpdatePlayerStatisticsRequest value;  // never without a statistic
};
struct InstantUpdatePlayerStatistics : CoreComponent<> {};
struct WithDelayUpdatePlayerStatistics : CoreComponent<> {};
// The lock of the statistics queue: raised before a batch is sent and cleared by the success and
// the error callback alike. Its removal starts the next waiting batch and repeats the pending
// updates.
struct UpdatingLegacyStatistics : CoreComponent<Unique> {};
// Made once for each statistic of a successful batch, so a batch of three creates three of these,
// holding the values that were sent.
struct InstantUpdatePlayerStatisticsSuccess : CoreComponent<DestroyAtCleanup> {
    std::string statisticsName;
    std::int32_t value = 0;
};
// One statistic waiting on its own entity. It leaves when it joins a batch; being added again
// makes its watchers look at it afresh.
struct PendingPlayerStatisticsUpdate : CoreComponent<> {
    std::string statisticsName;
    std::int32_t value = 0;
};
// Lets the pending update on the same entity through to the batch builder, which ignores entries
// without it.
struct StatisticsUpdatePass : CoreComponent<> {};
struct GetPlayerStatisticsResultComponent : GameComponent<> {
    std::vector<StatisticValue> value;
};

// The economy mirror: the answers on the core world's account entity, the requests and answers in
// the game world.
struct LegacyCatalogItems : CoreComponent<> {
    std::vector<CatalogItem> value;
};
struct LegacyCatalogVersion : CoreComponent<> {
    std::string storeId;  // the catalog version, whatever the name says
    static constexpr auto kPrimaryKeys = std::tuple{&LegacyCatalogVersion::storeId};
};
struct CoreLegacyGetStoreItemsResult : CoreComponent<AnyAdded> {
    GetStoreItemsResult value;
};
struct CoreLegacyStoreId : CoreComponent<> {
    std::string value;
};
struct LegacyStoreItems : CoreComponent<> {
    std::vector<StoreItem> value;
};
struct LegacyUserInventory : CoreComponent<> {
    std::vector<ItemInstance> value;
};
// An unset optional can be told apart from balances that are present but hold nothing.
struct LegacyVirtualCurrency : CoreComponent<> {
    std::optional<VirtualCurrencyBalances> value;
};
struct LegacyVirtualCurrencyRechargeTime : CoreComponent<> {
    RechargeTimes value;
};
struct LegacyGetCatalogItemRequest : GameComponent<> {
    std::optional<std::string> catalogVersion;
};
struct LegacyGetCatalogItemResult : GameComponent<> {
    GetCatalogItemsResult value;
};
struct LegacyGetStoreItemsRequest : GameComponent<> {
    GetStoreItemsRequest value;
};
struct GameLegacyGetStoreItemsResult : GameComponent<AnyAdded> {
    GetStoreItemsResult value;
};
struct LegacyGetUserInventoryResult : GameComponent<> {
    std::vector<ItemInstance> value;
};
struct LegacyGetVirtualCurrencyResult : GameComponent<> {
    std::optional<VirtualCurrencyBalances> value;
};
struct LegacyGetVirtualCurrencyRechargeTimeResult : GameComponent<> {
    RechargeTimes value;
};

// Purchases and consumption; game world.
struct LegacyPurchaseRequest : GameComponent<> {
    PurchaseItemRequest value;
};
struct LegacyPurchaseItemResult : GameComponent<> {
    PurchaseItemResult value;
};
struct LegacyConsumeItemRequest : GameComponent<> {
    ConsumeItemRequest value;
};
struct LegacyConsumeItemResult : GameComponent<> {
    ConsumeItemResult value;
};
// Sits on the request's own entity and is read when the call is made, so it must be there by then.
// Without it the call gets an empty handler.
struct LegacyErrorCallback : GameComponent<> {
    ErrorHandler value;
};
struct LegacyItemId : GameComponent<> {
    std::string value;
};
struct LegacyPrice : GameComponent<> {
    std::int32_t value = 0;
};
struct GameLegacyStoreId : GameComponent<> {
    std::string value;
};
struct LegacyVirtualCurrencyType : GameComponent<> {
    std::string value;
};
struct LegacyCatalogId : GameComponent<> {
    std::string value;
};

// The support mailbox; foundation world unless it says.
struct LegacyItemInstanceGrantByAdmin : FoundationComponent<> {
    ItemInstance value;
};
struct LegacySupportMessage : FoundationComponent<> {};
// Raised by a scan that finds the grant marked, or by the claim call's success. It bars another
// claim and lets the mailbox turn off.
struct ClaimedSupportMessage : FoundationComponent<SelfAdded> {};
struct RequestClaimSupportMessage : FoundationComponent<RemoveAtCleanup> {};
struct LegacySupportMailBox : FoundationComponent<Unique> {};
// Raised by an unclaimed new message and cleared once no unclaimed message is left.
struct LegacySupportMailBoxOn : FoundationComponent<AnyAdded, AnyRemoved> {};
// Points at a catalog definition without owning it, so the definition must outlive the message.
// The same holds for the transaction and item pointers below.
struct SupportIAP : FoundationComponent<> {
    const economy::IAPTransaction* value = nullptr;
};
struct SupportVirtualTransaction : FoundationComponent<> {
    const economy::VirtualTransaction* value = nullptr;
};
struct SupportItem : FoundationComponent<SelfAdded> {
    const economy::InventoryItemDefinition* value = nullptr;  // none for another kind of entry
};
// Comes from the "own" key of the grant's custom data. The scan sets either this or a quantity,
// not both.
struct SupportItemOwn : FoundationComponent<SelfAdded> {};
struct SupportItemQuantity : FoundationComponent<SelfAdded> {
    std::int32_t value = 0;
};
struct SupportAchievement : FoundationComponent<> {};
struct RequestConsumeLegacyItem : CoreComponent<> {};
struct LegacyItemInstanceId : CoreComponent<> {
    std::string value;
};

// Server functions; game world.
struct LegacyExecuteServerFunctionRequest : GameComponent<> {
    ExecuteServerFunctionRequest value;
};
struct LegacyExecuteServerFunctionResult : GameComponent<> {
    ExecuteServerFunctionResult value;
};

}  // namespace zidu::legacy
