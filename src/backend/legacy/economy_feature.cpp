#include "backend/legacy/legacy_access.h"
#include "backend/legacy/legacy_features.h"
#include "shell/components/destroyed.h"

namespace zidu::legacy {
namespace {

struct RequestCatalogItemSystem : ReactiveSystem<Added<PlayfabGetCatalogItemRequest>> {
    bool Filter(GameEntity entity) { return entity.Has<PlayfabGetCatalogItemRequest>(); }
    void Execute(GameEntity request) {
        Client().GetCatalogItems(
            {.CatalogVersion = request.Get<PlayfabGetCatalogItemRequest>().catalogVersion},
            [game = &game](const GetCatalogItemsResult& result) {
                game->Create<PlayfabGetCatalogItemResult>(result);
            },
            {});
        request.Raise<GamePlayfabDestroyed>();
    }
};

// The answer goes to the game world, where the store entities are made of it.
struct RequestStoreItemSystem : ReactiveSystem<Added<PlayfabGetStoreItemsRequest>> {
    bool Filter(GameEntity entity) { return entity.Has<PlayfabGetStoreItemsRequest>(); }
    void Execute(GameEntity request) {
        const GetStoreItemsRequest& asked = request.Get<PlayfabGetStoreItemsRequest>().value;
        Client().GetStoreItems({.StoreId = asked.StoreId, .CatalogVersion = asked.CatalogVersion},
                               [game = &game](const GetStoreItemsResult& result) {
                                   game->Create<GamePlayfabGetStoreItemsResult>(result);
                               },
                               {});
        request.Raise<GamePlayfabDestroyed>();
    }
};

// One request however many asked; a flag added before the sign-in is dropped.
struct RequestUserInventorySystem : ReactiveSystem<Added<GetUserInventory>> {
    bool Filter(GameEntity entity) { return entity.Has<GetUserInventory>() && IsSignedIn(core); }
    void Execute(Batch asked) {
        Client().GetUserInventory(
            [game = &game](const GetUserInventoryResult& result) {
                game->Create<PlayfabGetVirtualCurrnecyResult>(result.VirtualCurrency);
                game->Create<PlayfabGetVirtualCurrnecyRechargeTimeResult>(
                    result.VirtualCurrencyRechargeTimes);
                game->Create<PlayfabGetUserInventoryResult>(result.Inventory);
            },
            {});
        for (const GameEntity entity : asked) {
            entity.Raise<GamePlayfabDestroyed>();
        }
    }
};

const GetPlayerCombinedInfoResultPayload* PayloadOf(GameEntity login) {
    const auto& payload = login.Get<PlayfabLoginResult>().value.InfoResultPayload;
    return payload ? &*payload : nullptr;
}

struct LoginSystem : ReactiveSystem<Added<PlayfabLoginResult>> {
    bool Filter(GameEntity entity) { return entity.Has<PlayfabLoginResult>(); }
};

// Also without balances in the payload: the mirror then holds none.
struct CheckVirtualCurrencyOnLoginSystem : LoginSystem {
    void Execute(GameEntity login) {
        const auto* payload = PayloadOf(login);
        game.Create<PlayfabGetVirtualCurrnecyResult>(payload ? payload->UserVirtualCurrency
                                                             : std::nullopt);
    }
};

struct CheckVirtualCurrencyRechargeTimeOnLoginResultSystem : LoginSystem {
    void Execute(GameEntity login) {
        const auto* payload = PayloadOf(login);
        if (payload && payload->UserVirtualCurrencyRechargeTimes) {
            game.Create<PlayfabGetVirtualCurrnecyRechargeTimeResult>(
                *payload->UserVirtualCurrencyRechargeTimes);
        }
    }
};

struct CheckUserInventoryOnLoginResultSystem : LoginSystem {
    void Execute(GameEntity login) {
        const auto* payload = PayloadOf(login);
        if (payload && payload->UserInventory) {
            game.Create<PlayfabGetUserInventoryResult>(*payload->UserInventory);
        }
    }
};

// The bought instances go after the mirrored ones, as the server lists them.
struct UpdateInventoryOnPurchaseResultSystem : ReactiveSystem<Added<PlayfabPurchaseItemResult>> {
    bool Filter(GameEntity entity) { return entity.Has<PlayfabPurchaseItemResult>(); }
    void Execute(GameEntity purchase) {
        std::vector<ItemInstance> inventory;
        if (const auto* mirrored = Account(core).Find<PlayfabUserInventory>()) {
            inventory = mirrored->value;
        }
        const auto& bought = purchase.Get<PlayfabPurchaseItemResult>().value.Items;
        inventory.insert(inventory.end(), bought.begin(), bought.end());
        game.Create<PlayfabGetUserInventoryResult>(std::move(inventory));
    }
};

// Each copies an answer onto the account and retires it; the last one of a frame stays.
template <class Answer, class Mirror>
struct MirrorOnAccountSystem : ReactiveSystem<Added<Answer>> {
    bool Filter(GameEntity entity) { return entity.Has<Answer>(); }
    void Execute(GameEntity answer) {
        Account(this->core).template Replace<Mirror>(answer.Get<Answer>().value);
        answer.Raise<GamePlayfabDestroyed>();
    }
};

// A second answer for a version already mirrored replaces its items.
struct CreateCatalogItemOnGetCatalogResultSystem
    : ReactiveSystem<Added<PlayfabGetCatalogItemResult>> {
    bool Filter(GameEntity entity) { return entity.Has<PlayfabGetCatalogItemResult>(); }
    void Execute(GameEntity answer) {
        const GetCatalogItemsResult& result = answer.Get<PlayfabGetCatalogItemResult>().value;
        const std::string version = result.Request.CatalogVersion.value_or("");
        CoreEntity catalog = core.EntityWith<&PlayfabCatalogVersion::storeId>(version);
        if (!catalog) {
            catalog = core.Create<PlayfabCatalogVersion>(version);
        }
        catalog.Replace<PlayfabCatalogItems>(result.Catalog);
        answer.Raise<GamePlayfabDestroyed>();
    }
};

struct CreateStoreItemOnStoreItemResultSystem
    : ReactiveSystem<Added<GamePlayfabGetStoreItemsResult>> {
    bool Filter(GameEntity entity) { return entity.Has<GamePlayfabGetStoreItemsResult>(); }
    void Execute(GameEntity answer) {
        const GetStoreItemsResult& store = answer.Get<GamePlayfabGetStoreItemsResult>().value;
        core.Create<CorePlayfabStoreId>(store.StoreId).Add<PlayfabStoreItems>(store.Store);
    }
};

struct ConsumeItemSystem : ReactiveSystem<Added<PlayfabConsumeItemRequest>> {
    bool Filter(GameEntity entity) { return entity.Has<PlayfabConsumeItemRequest>(); }
    void Execute(GameEntity request) {
        Client().ConsumeItem(request.Get<PlayfabConsumeItemRequest>().value,
                             [game = &game](const ConsumeItemResult& result) {
                                 game->Create<PlayfabConsumeItemResult>(result);
                             },
                             {});
    }
};

struct RequestPurchaseItemSystem : ReactiveSystem<Added<PlayfabPurchaseRequest>> {
    bool Filter(GameEntity entity) {
        return entity.Has<PlayfabPurchaseRequest>() && IsSignedIn(core);
    }
    void Execute(GameEntity request) {
        const auto* onError = request.Find<PlayfabErrorCallback>();
        Client().PurchaseItem(
            request.Get<PlayfabPurchaseRequest>().value,
            [game = &game](const PurchaseItemResult& result) {
                game->Create<PlayfabPurchaseItemResult>(result);
            },
            onError ? onError->value : ErrorHandler());
    }
};

}  // namespace

Feature PlayfabEconomyFeature() {
    Feature economy =
        Feature::Of<RequestCatalogItemSystem, RequestStoreItemSystem, RequestUserInventorySystem,
                    CheckVirtualCurrencyOnLoginSystem,
                    CheckVirtualCurrencyRechargeTimeOnLoginResultSystem,
                    CheckUserInventoryOnLoginResultSystem, UpdateInventoryOnPurchaseResultSystem>();
    economy
        .AddRow<MirrorOnAccountSystem<PlayfabGetVirtualCurrnecyResult, PlayfabVirtualCurrency>>(
            "CreateVirtualCurrencyOnInventoryResultSystem")
        .AddRow<MirrorOnAccountSystem<PlayfabGetVirtualCurrnecyRechargeTimeResult,
                                      PlayfabVirtualCurrencyRechargeTime>>(
            "CreateVirtualCurrencyRechargeTimeOnInventoryResultSystem")
        .AddRow<MirrorOnAccountSystem<PlayfabGetUserInventoryResult, PlayfabUserInventory>>(
            "CreateUserInventoryOnGetuserInventoryResultSystem");
    economy.Add<CreateCatalogItemOnGetCatalogResultSystem, CreateStoreItemOnStoreItemResultSystem,
                ConsumeItemSystem>();
    return economy;
}

Feature PlayfabPurchaseFeature() { return Feature::Of<RequestPurchaseItemSystem>(); }

}  // namespace zidu::legacy
