/*
 * Moves catalog, store, inventory and currency data between the backend and the two worlds.
 * Request entities become client calls, and each answer becomes a result entity in the game world.
 * The login payload and purchases produce the same inventory and currency results as a direct
 * request, so one set of mirror systems copies them onto the account whatever their source.
 * Catalogs and stores get core entities of their own. Purchase requests are sent by a separate
 * feature, but their answers are handled here.
 */
#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"
#include "shell/components/destroyed.h"

namespace zidu::legacy {
namespace {

struct RequestCatalogItemSystem : ReactiveSystem<Added<LegacyGetCatalogItemRequest>> {
    bool Filter(GameEntity entity) { return entity.Has<LegacyGetCatalogItemRequest>(); }
    void Execute(GameEntity request) {
        // The error handler is empty, so a failed call leaves no result entity, and nothing here
        // asks again.
        Client().GetCatalogItems(
            {.catalogVersion = request.Get<LegacyGetCatalogItemRequest>().catalogVersion},
            [game = &game](const GetCatalogItemsResult& result) {
                game->Create<LegacyGetCatalogItemResult>(result);
            },
            {});
        // Retired as soon as the call is sent, not when it is answered; the client has been given
        // the version by then.
        request.Raise<GameLegacyDestroyed>();
    }
};

// The answer goes to the game world, where the store entities are made of it.
struct RequestStoreItemSystem : ReactiveSystem<Added<LegacyGetStoreItemsRequest>> {
    bool Filter(GameEntity entity) { return entity.Has<LegacyGetStoreItemsRequest>(); }
    void Execute(GameEntity request) {
        const GetStoreItemsRequest& asked = request.Get<LegacyGetStoreItemsRequest>().value;
        Client().GetStoreItems({.storeId = asked.storeId, .catalogVersion = asked.catalogVersion},
                               [game = &game](const GetStoreItemsResult& result) {
                                   game->Create<GameLegacyGetStoreItemsResult>(result);
                               },
                               {});
        request.Raise<GameLegacyDestroyed>();
    }
};

// One request however many asked; a flag added before the sign-in is dropped.
struct RequestUserInventorySystem : ReactiveSystem<Added<GetUserInventory>> {
    // The entity made for the login carries GetUserInventory too. It is raised before the sign-in,
    // so this check keeps it from sending a request of its own; the login payload brings that
    // inventory.
    bool Filter(GameEntity entity) { return entity.Has<GetUserInventory>() && IsSignedIn(core); }
    void Execute(Batch asked) {
        Client().GetUserInventory(
            [game = &game](const GetUserInventoryResult& result) {
                // One answer is split into three entities because each mirror system below listens
                // for a single component.
                game->Create<LegacyGetVirtualCurrencyResult>(result.virtualCurrency);
                game->Create<LegacyGetVirtualCurrencyRechargeTimeResult>(
                    result.virtualCurrencyRechargeTimes);
                game->Create<LegacyGetUserInventoryResult>(result.inventory);
            },
            {});
        // The whole batch is retired, since the one call above served all of them.
        for (const GameEntity entity : asked) {
            entity.Raise<GameLegacyDestroyed>();
        }
    }
};

// Points into the component on the login entity, so use it only while that component is there and
// do not store it. Null means the login brought no payload.
const GetPlayerCombinedInfoResultPayload* PayloadOf(GameEntity login) {
    const auto& payload = login.Get<LegacyLoginResult>().value.infoResultPayload;
    return payload ? &*payload : nullptr;
}

// Shares the trigger and filter among the systems that read a login; each derived system supplies
// only Execute.
struct LoginSystem : ReactiveSystem<Added<LegacyLoginResult>> {
    bool Filter(GameEntity entity) { return entity.Has<LegacyLoginResult>(); }
};

// Also without balances in the payload: the mirror then holds none.
struct CheckVirtualCurrencyOnLoginSystem : LoginSystem {
    void Execute(GameEntity login) {
        const auto* payload = PayloadOf(login);
        game.Create<LegacyGetVirtualCurrencyResult>(payload ? payload->userVirtualCurrency
                                                            : std::nullopt);
    }
};

struct CheckVirtualCurrencyRechargeTimeOnLoginResultSystem : LoginSystem {
    void Execute(GameEntity login) {
        const auto* payload = PayloadOf(login);
        // Unlike the balances above, recharge times that were not sent create no result, so the
        // account keeps those it has.
        if (payload && payload->userVirtualCurrencyRechargeTimes) {
            game.Create<LegacyGetVirtualCurrencyRechargeTimeResult>(
                *payload->userVirtualCurrencyRechargeTimes);
        }
    }
};

struct CheckUserInventoryOnLoginResultSystem : LoginSystem {
    void Execute(GameEntity login) {
        const auto* payload = PayloadOf(login);
        // Tests whether the inventory was sent, not whether it holds items: one sent empty still
        // goes through and clears the mirror, while a missing one leaves it alone.
        if (payload && payload->userInventory) {
            game.Create<LegacyGetUserInventoryResult>(*payload->userInventory);
        }
    }
};

// The bought instances go after the mirrored ones, as the server lists them.
struct UpdateInventoryOnPurchaseResultSystem : ReactiveSystem<Added<LegacyPurchaseItemResult>> {
    bool Filter(GameEntity entity) { return entity.Has<LegacyPurchaseItemResult>(); }
    void Execute(GameEntity purchase) {
        // A full copy, because the mirror system replaces the whole inventory and does not append.
        // With two items mirrored and one bought, the result holds three; with nothing mirrored
        // yet, it holds just the bought one.
        std::vector<ItemInstance> inventory;
        if (const auto* mirrored = Account(core).Find<LegacyUserInventory>()) {
            inventory = mirrored->value;
        }
        const auto& bought = purchase.Get<LegacyPurchaseItemResult>().value.items;
        inventory.insert(inventory.end(), bought.begin(), bought.end());
        // Goes through a result entity instead of writing the account, so purchases reach the
        // mirror the same way as inventory answers.
        game.Create<LegacyGetUserInventoryResult>(std::move(inventory));
    }
};

// Each copies an answer onto the account and retires it; the last one of a frame stays.
template <class Answer, class Mirror>
struct MirrorOnAccountSystem : ReactiveSystem<Added<Answer>> {
    bool Filter(GameEntity entity) { return entity.Has<Answer>(); }
    void Execute(GameEntity answer) {
        // The base class depends on Answer, so core is found only through this->, and Replace
        // needs the template keyword to be parsed as a template.
        Account(this->core).template Replace<Mirror>(answer.Get<Answer>().value);
        answer.Raise<GameLegacyDestroyed>();
    }
};

// A second answer for a version already mirrored replaces its items.
struct CreateCatalogItemOnGetCatalogResultSystem
    : ReactiveSystem<Added<LegacyGetCatalogItemResult>> {
    bool Filter(GameEntity entity) { return entity.Has<LegacyGetCatalogItemResult>(); }
    void Execute(GameEntity answer) {
        const GetCatalogItemsResult& result = answer.Get<LegacyGetCatalogItemResult>().value;
        // The result has no version of its own, so it is taken from the request that it carries.
        // Answers to requests without a version share one fallback key.
        const std::string version = result.request.catalogVersion.value_or("");
        // The member that holds the catalog version is called storeId. The first answer for a
        // version finds no entity and creates one; a second finds it, and only the items are
        // replaced.
        CoreEntity catalog = core.EntityWith<&LegacyCatalogVersion::storeId>(version);
        if (!catalog) {
            catalog = core.Create<LegacyCatalogVersion>(version);
        }
        catalog.Replace<LegacyCatalogItems>(result.catalog);
        answer.Raise<GameLegacyDestroyed>();
    }
};

struct CreateStoreItemOnStoreItemResultSystem
    : ReactiveSystem<Added<GameLegacyGetStoreItemsResult>> {
    bool Filter(GameEntity entity) { return entity.Has<GameLegacyGetStoreItemsResult>(); }
    void Execute(GameEntity answer) {
        const GetStoreItemsResult& store = answer.Get<GameLegacyGetStoreItemsResult>().value;
        // The answer lives in the game world, the store in the core world, with its items on the
        // same entity as its id.
        core.Create<CoreLegacyStoreId>(store.storeId).Add<LegacyStoreItems>(store.store);
    }
};

struct ConsumeItemSystem : ReactiveSystem<Added<LegacyConsumeItemRequest>> {
    bool Filter(GameEntity entity) { return entity.Has<LegacyConsumeItemRequest>(); }
    void Execute(GameEntity request) {
        // The answer only becomes a result entity; the mirrored inventory is not changed by this
        // system.
        Client().ConsumeItem(request.Get<LegacyConsumeItemRequest>().value,
                             [game = &game](const ConsumeItemResult& result) {
                                 game->Create<LegacyConsumeItemResult>(result);
                             },
                             {});
    }
};

struct RequestPurchaseItemSystem : ReactiveSystem<Added<LegacyPurchaseRequest>> {
    // A purchase asked for before the sign-in does not pass and is not sent by this system.
    bool Filter(GameEntity entity) {
        return entity.Has<LegacyPurchaseRequest>() && IsSignedIn(core);
    }
    void Execute(GameEntity request) {
        // A failure goes straight to the handler that the asker attached and creates no entity;
        // without a handler it goes unheard.
        const auto* onError = request.Find<LegacyErrorCallback>();
        Client().PurchaseItem(
            request.Get<LegacyPurchaseRequest>().value,
            [game = &game](const PurchaseItemResult& result) {
                // UpdateInventoryOnPurchaseResultSystem waits for this entity and adds the bought
                // items to the inventory.
                game->Create<LegacyPurchaseItemResult>(result);
            },
            onError ? onError->value : ErrorHandler());
    }
};

}  // namespace

Feature LegacyEconomyFeature() {
    Feature economy =
        Feature::Of<RequestCatalogItemSystem, RequestStoreItemSystem, RequestUserInventorySystem,
                    CheckVirtualCurrencyOnLoginSystem,
                    CheckVirtualCurrencyRechargeTimeOnLoginResultSystem,
                    CheckUserInventoryOnLoginResultSystem, UpdateInventoryOnPurchaseResultSystem>();
    // These three rows are instances of one template, so each is given a name of its own.
    economy
        .AddRow<MirrorOnAccountSystem<LegacyGetVirtualCurrencyResult, LegacyVirtualCurrency>>(
            "CreateVirtualCurrencyOnInventoryResultSystem")
        .AddRow<MirrorOnAccountSystem<LegacyGetVirtualCurrencyRechargeTimeResult,
                                      LegacyVirtualCurrencyRechargeTime>>(
            "CreateVirtualCurrencyRechargeTimeOnInventoryResultSystem")
        .AddRow<MirrorOnAccountSystem<LegacyGetUserInventoryResult, LegacyUserInventory>>(
            "CreateUserInventoryOnGetuserInventoryResultSystem");
    economy.Add<CreateCatalogItemOnGetCatalogResultSystem, CreateStoreItemOnStoreItemResultSystem,
                ConsumeItemSystem>();
    return economy;
}

// Only sends purchases. The inventory follows them only when LegacyEconomyFeature runs as well,
// since the system that reads the purchase result is there.
Feature LegacyPurchaseFeature() { return Feature::Of<RequestPurchaseItemSystem>(); }

}  // namespace zidu::legacy
