/*
 * Turns items granted by an administrator into support messages that the player can claim. A
 * change of the mirrored inventory starts a scan, which creates one foundation entity per new
 * grant and attaches the catalog entry it stands for; another system then shows a view for it. A
 * claim request calls a server function, and either its success or a later scan marks the message
 * claimed. The mailbox flag follows from these marks: on with an unclaimed message, off when none
 * is left.
 */
#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"
#include "backend/legacy/support_views.h"
#include "backend/title_data/title_data_values.h"
#include "economy/foundation/zidu_economy_init.h"

namespace zidu::legacy {
namespace {

constexpr std::string_view kGrantedByAdmin = "Granted via Game Manager";
constexpr std::string_view kClaimedKey = "ItemSupport";

// An item without custom data counts as not having the key.
bool HasKey(const ItemInstance& item, const std::string& key) {
    return item.customData && item.customData->contains(key);
}

// The exclusions hold even when the annotation matches: a granted item of class "Badge" makes no
// message.
bool IsSupportGrant(const ItemInstance& item) {
    return item.annotation == kGrantedByAdmin && item.itemId != "NotificationContent" &&
           item.itemClass != "LeaderboardPrize" && item.itemClass != "Badge";
}

// The first entry wins if several share a key; null means there is none.
template <class T>
const T* FirstWithKey(const std::vector<const T*>& entries, const std::string& key) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const T* entry) { return entry->key == key; });
    return found == entries.end() ? nullptr : *found;
}

// Every scan reads the whole mirrored inventory. A grant keeps its one message across scans, and
// a grant that the server has marked claimed marks its message claimed.
struct DetectLegacySupportMessageFromUserInventorySystem
    : ReactiveSystem<Added<LegacyUserInventory>> {
    bool Filter(CoreEntity entity) { return entity.Has<LegacyUserInventory>(); }
    void Execute(Batch) {
        const economy::Catalog& catalog = EconomyLibrary().catalog;
        // The three lists are collected once per scan and shared by the calls to Detect.
        const auto purchases = catalog.GetItems<economy::IAPTransaction>();
        const auto transactions = catalog.GetItems<economy::VirtualTransaction>();
        const auto items = catalog.GetItems<economy::CatalogItem>();
        for (const ItemInstance& item : Account(core).Get<LegacyUserInventory>().value) {
            if (!IsSupportGrant(item)) {
                continue;
            }
            const FoundationEntity known = MessageOf(item.itemInstanceId);
            // Only the presence of the key counts, not its value. A claimed grant without a
            // message is skipped, so it gets none, for instance when it was claimed before this
            // run.
            if (HasKey(item, std::string(kClaimedKey))) {
                if (known) {
                    known.Raise<ClaimedSupportMessage>();
                }
                continue;
            }
            if (!known) {
                Detect(item, purchases, transactions, items);
            }
        }
    }

    // Searches by instance and not by itemId, since two grants of the same item are two messages.
    // Gives an empty entity when there is no match.
    FoundationEntity MessageOf(const std::string& itemInstanceId) {
        for (const FoundationEntity message : foundation.With<LegacyItemInstanceGrantByAdmin>()) {
            if (message.Get<LegacyItemInstanceGrantByAdmin>().value.itemInstanceId ==
                itemInstanceId) {
                return message;
            }
        }
        return {};
    }

    // The kinds are tried in a fixed order, and the first match ends the search: a key found among
    // both purchases and virtual transactions gives only SupportIAP.
    void Detect(const ItemInstance& item,
                const std::vector<const economy::IAPTransaction*>& purchases,
                const std::vector<const economy::VirtualTransaction*>& transactions,
                const std::vector<const economy::CatalogItem*>& items) {
        const FoundationEntity message = foundation.Create<LegacyItemInstanceGrantByAdmin>(item);
        // Raised before the catalog is consulted, so a grant whose itemId matches nothing still
        // becomes a message, with no kind attached. Whoever reads messages must allow for that.
        message.Raise<LegacySupportMessage>();
        if (const auto* purchase = FirstWithKey(purchases, item.itemId)) {
            message.Add<SupportIAP>(purchase);
            return;
        }
        if (const auto* transaction = FirstWithKey(transactions, item.itemId)) {
            message.Add<SupportVirtualTransaction>(transaction);
            return;
        }
        const auto* entry = FirstWithKey(items, item.itemId);
        if (entry == nullptr) {
            return;
        }
        // The cast gives null for a catalog entry that is not an inventory item. The component is
        // added all the same, so readers must check its value.
        message.Add<SupportItem>(dynamic_cast<const economy::InventoryItemDefinition*>(entry));
        // "own" takes precedence: custom data with both "own" and "q" sets the flag and leaves the
        // quantity unread.
        if (HasKey(item, "own")) {
            message.Raise<SupportItemOwn>();
        } else if (HasKey(item, "q")) {
            const std::string& text = item.customData->at("q");
            // A text such as "abc" is logged and leaves the message without a quantity component,
            // which differs from a quantity of 0.
            if (const auto quantity = ParseTitleDataInteger(text)) {
                message.Add<SupportItemQuantity>(*quantity);
            } else {
                Log::Warning("A support grant's quantity \"{}\" is not an integer", text);
            }
        }
    }
};

struct CreateLegacySupportMessageWithItemInventorySystem
    : ReactiveSystem<Added<LegacySupportMessage>> {
    bool Filter(FoundationEntity entity) { return entity.Has<LegacySupportMessage>(); }
    void Execute(FoundationEntity message) {
        LegacySupportService* service = LegacySupportService::Instance(engine);
        // The view needs the service, its template and its parent. If one is missing the message
        // entity remains, but this run shows nothing for it.
        if (service == nullptr || service->supportMessageTemplate() == nullptr ||
            service->supportMessageParent() == nullptr) {
            Log::Warning("A support message has nowhere to be shown");
            return;
        }
        Instantiate<SupportMessageView>(*service->supportMessageTemplate(),
                                        *service->supportMessageParent())
            .Init(message);
    }
};

// The server function marks the grant; its success marks the message. The player is the
// session's, whatever the payload says.
struct RequestClaimSupportMessageSystem : ReactiveSystem<Added<RequestClaimSupportMessage>> {
    bool Filter(FoundationEntity entity) {
        // A message already claimed does not call the server again.
        return entity.Has<RequestClaimSupportMessage>() && !entity.Has<ClaimedSupportMessage>();
    }
    void Execute(FoundationEntity message) {
        const CoreEntity account = Account(core);
        // The key sent along is the one the inventory scan looks for, so a mark made under it is
        // recognised when the inventory is next mirrored.
        Client().ExecuteServerFunction(
            {.functionName = "UpdateItemInstanceCustomData",
             .functionParameter =
                 nlohmann::ordered_json{
                     {"PlayFabId", account ? account.Get<LegacyId>().value : std::string()},
                     {"ItemInstance",
                      message.Get<LegacyItemInstanceGrantByAdmin>().value.itemInstanceId},
                     {"NewValue", "Claimed"},
                     {"ToUpgrade", std::string(kClaimedKey)}}},
            [message](const ExecuteServerFunctionResult& result) {
                // The answer may come after the message entity is gone, hence the first check. The
                // function can also report its own error inside an answer that arrives here, so
                // arrival alone does not prove the claim.
                if (message && result.error.is_null()) {
                    message.Raise<ClaimedSupportMessage>();
                }
            },
            {});
    }
};

// Creates the mailbox on first use, so callers get an entity whichever of them runs first.
FoundationEntity MailBox(FoundationContext& foundation) {
    const FoundationEntity mailbox = foundation.Holder<LegacySupportMailBox>();
    return mailbox ? mailbox : foundation.Set<LegacySupportMailBox>();
}

struct MailboxOnSystem : ReactiveSystem<Added<LegacySupportMessage>> {
    bool Filter(FoundationEntity entity) {
        return entity.Has<LegacySupportMessage>() && !entity.Has<ClaimedSupportMessage>();
    }
    void Execute(Batch) { MailBox(foundation).Raise<LegacySupportMailBoxOn>(); }
};

struct MailboxOffSystem : ReactiveSystem<Added<ClaimedSupportMessage>> {
    bool Filter(FoundationEntity entity) {
        return entity.Has<LegacySupportMessage, ClaimedSupportMessage>();
    }
    void Execute(Batch) {
        const FoundationEntity mailbox = MailBox(foundation);
        // One unclaimed message is enough to leave the flag alone: with three messages and two
        // claimed, the loop returns at the open one. Only a full pass reaches the Clear.
        for (const FoundationEntity message : foundation.With<LegacySupportMessage>()) {
            if (!message.Has<ClaimedSupportMessage>()) {
                return;
            }
        }
        mailbox.Clear<LegacySupportMailBoxOn>();
    }
};

}  // namespace

// The scan comes first because it creates the messages that the systems after it react to.
Feature LegacySupportFeature() {
    return Feature::Of<DetectLegacySupportMessageFromUserInventorySystem,
                       CreateLegacySupportMessageWithItemInventorySystem,
                       RequestClaimSupportMessageSystem, MailboxOnSystem, MailboxOffSystem>();
}

}  // namespace zidu::legacy
