/*
 * Answers the adapter's requests from plain maps and vectors that a test fills beforehand and
 * inspects afterwards. A login picks the session's device, and the calls about statistics,
 * inventory, purchases and items then act on that device's player through Me(), so they need a
 * login first. Each request ends in Deliver, which schedules the answer, or in Fail, which
 * schedules an error. The request logs are written before either, so they also hold calls that
 * fail or are still unanswered.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "backend/legacy/legacy_client.h"
#include "platform/engine/owner.h"
#include "shell/zidu_app.h"

namespace zidu::legacy {

// The earlier backend, kept in memory: one title, its players by device, a catalog and stores.
// Answers come a frame later; a call named in `failing` fails instead.
class InMemoryLegacyClient final : public Registered<ILegacyClient>, private Owner {
public:
    // One account as the server holds it. Players sit in a std::map, so a reference to one stays
    // valid while others are added.
    struct Player {
        std::string id;
        std::vector<StatisticValue> statistics;
        std::vector<ItemInstance> inventory;
        VirtualCurrencyBalances balances;
        RechargeTimes rechargeTimes;
        std::map<std::string, UserDataRecord> data;
        std::string displayName;
    };

    void LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request,
                                  Answer<LoginResult> answer, ErrorHandler error) override {
        logins.push_back(request);
        // Must be asked before the operator[] below, which inserts the device and would make it
        // look known.
        const bool created = !players.contains(request.androidDeviceId);
        if (created && !request.createAccount) {
            return Fail("login", error);
        }
        Player& player = players[request.androidDeviceId];
        if (created) {
            // The size already counts the player just inserted, so the first one created in an
            // empty map is PLAYER1.
            player.id = "PLAYER" + std::to_string(players.size());
        }
        LoginResult result{.newlyCreated = created, .legacyAccountId = player.id};
        result.entityToken.entityToken = "entity-" + player.id;
        // Only the sections asked for are filled. An adapter that forgets to ask for title data
        // gets none, even if the test has set some.
        const GetPlayerCombinedInfoRequestParams& asked = request.infoRequestParameters;
        GetPlayerCombinedInfoResultPayload payload;
        if (asked.getUserAccountInfo) {
            payload.accountInfo = UserAccountInfo{.legacyAccountId = player.id,
                                                  .titleInfo = UserTitleInfo{player.displayName}};
        }
        if (asked.getPlayerStatistics) {
            payload.playerStatistics = player.statistics;
        }
        if (asked.getTitleData) {
            payload.titleData = titleData;
        }
        if (asked.getUserData) {
            payload.userData = player.data;
        }
        if (asked.getUserInventory) {
            payload.userInventory = player.inventory;
        }
        if (asked.getUserVirtualCurrency) {
            payload.userVirtualCurrency = player.balances;
            payload.userVirtualCurrencyRechargeTimes = player.rechargeTimes;
        }
        result.infoResultPayload = payload;
        // The session changes at once, before the answer arrives, and stays as it was when "login"
        // is set to fail.
        Deliver(
            "login", [this, device = request.androidDeviceId] { session = device; },
            std::move(answer), result, error);
    }

    void AndroidDevicePushNotificationRegistration(
        const AndroidDevicePushNotificationRegistrationRequest& request, Answer<bool> answer,
        ErrorHandler error) override {
        pushTokens.push_back(request.deviceToken);
        Deliver("push", {}, std::move(answer), true, error);
    }

    void GetPlayerStatistics(Answer<GetPlayerStatisticsResult> answer,
                             ErrorHandler error) override {
        // The list is read now, so an update made before the answer arrives does not show in it.
        Deliver("statistics", {}, std::move(answer), GetPlayerStatisticsResult{Me().statistics},
                error);
    }

    void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request, Answer<bool> answer,
                                ErrorHandler error) override {
        updates.push_back(request);
        // The write is handed over as an effect: it is skipped when "update" is set to fail, but
        // done even while the answer is held back.
        Deliver(
            "update",
            [this, request] {
                for (const StatisticUpdate& update : request.statistics) {
                    SetStatistic(Me(), update.statisticName, update.value);
                }
            },
            std::move(answer), true, error);
    }

    void GetCatalogItems(const GetCatalogItemsRequest& request,
                         Answer<GetCatalogItemsResult> answer, ErrorHandler error) override {
        // The whole catalog goes out whatever the request asks for, with the request itself beside
        // it.
        Deliver("catalog", {}, std::move(answer), GetCatalogItemsResult{catalog, request}, error);
    }

    void GetStoreItems(const GetStoreItemsRequest& request, Answer<GetStoreItemsResult> answer,
                       ErrorHandler error) override {
        GetStoreItemsResult store{.storeId = request.storeId, .catalogVersion = "main"};
        // operator[] gives an unknown store an empty list, so such a request succeeds with no
        // items.
        store.store = stores[request.storeId];
        Deliver("store", {}, std::move(answer), store, error);
    }

    void GetUserInventory(Answer<GetUserInventoryResult> answer, ErrorHandler error) override {
        ++inventoryRequests;
        Deliver("inventory", {}, std::move(answer),
                GetUserInventoryResult{Me().inventory, Me().balances, Me().rechargeTimes}, error);
    }

    void PurchaseItem(const PurchaseItemRequest& request, Answer<PurchaseItemResult> answer,
                      ErrorHandler error) override {
        Player& me = Me();
        // A currency that the player lacks reads as 0, so a price above 0 is refused. With a
        // balance of 100, a price of 30 leaves 70, while a price of 500 buys nothing.
        if (me.balances[request.virtualCurrency] < request.price) {
            return Fail("purchase", error);
        }
        me.balances[request.virtualCurrency] -= request.price;
        const ItemInstance bought{.itemId = request.itemId,
                                  .itemInstanceId = "bought" + std::to_string(++instances_)};
        me.inventory.push_back(bought);
        Deliver("purchase", {}, std::move(answer), PurchaseItemResult{{bought}}, error);
    }

    void ConsumeItem(const ConsumeItemRequest& request, Answer<ConsumeItemResult> answer,
                     ErrorHandler error) override {
        ItemInstance* item = Find(request.itemInstanceId);
        // An item without remainingUses counts as having 0 left. Consuming 1 of 3 leaves 2, and an
        // item that reaches 0 stays in the inventory.
        if (item == nullptr || item->remainingUses.value_or(0) < request.consumeCount) {
            return Fail("consume", error);
        }
        *item->remainingUses -= request.consumeCount;
        Deliver("consume", {}, std::move(answer),
                ConsumeItemResult{request.itemInstanceId, *item->remainingUses}, error);
    }

    // "UpdateItemInstanceCustomData" edits the session's player alone, whatever player id it names.
    void ExecuteServerFunction(const ExecuteServerFunctionRequest& request,
                               Answer<ExecuteServerFunctionResult> answer,
                               ErrorHandler error) override {
        scripts.push_back(request);
        ExecuteServerFunctionResult result{.functionName = request.functionName};
        if (request.functionName == "UpdateItemInstanceCustomData") {
            const nlohmann::json& parameter = request.functionParameter;
            ItemInstance* item = Find(parameter.value("ItemInstance", ""));
            if (item == nullptr) {
                // An unknown item is reported inside a delivered result and not through the error
                // handler, so to the adapter the call was answered.
                result.error = {{"Error", "NoSuchItem"}};
            } else {
                if (!item->customData) {
                    // The map has to exist before it is indexed, as dereferencing an empty
                    // optional is undefined.
                    item->customData.emplace();
                }
                (*item->customData)[parameter.value("ToUpgrade", "")] =
                    parameter.value("NewValue", "");
            }
        }
        Deliver("script", {}, std::move(answer), result, error);
    }

    std::string TitleId() const override { return "ZIDU"; }

    // Throws std::out_of_range while session names no known device, as before the first login.
    Player& Me() { return players.at(session); }

    // Lets the answers kept while `hold` was set arrive, in order.
    void Release() {
        // With hold cleared, later calls schedule their own answers again. The kept ones are
        // swapped out of held_ before the loop, so a second Release finds nothing to repeat.
        hold = false;
        for (auto& reply : std::exchange(held_, {})) {
            After(Seconds::zero(), std::move(reply));
        }
    }

    // Stores the value as given, neither adding to the old one nor keeping the higher. Wins at 4
    // with Version 0, set to 5, becomes 5 with Version 1; a name not seen before starts at Version
    // 0.
    static void SetStatistic(Player& player, const std::string& name, std::int32_t value) {
        for (StatisticValue& statistic : player.statistics) {
            if (statistic.statisticName == name) {
                statistic.value = value;
                ++statistic.Version;
                return;
            }
        }
        player.statistics.push_back({name, value, 0});
    }

    std::map<std::string, std::string> titleData;
    std::map<std::string, Player> players;  // by device id
    std::vector<CatalogItem> catalog;
    std::map<std::string, std::vector<StoreItem>> stores;
    // Holds the short names passed to Deliver, such as "update" or "script", not the method names.
    // A name that no call uses has no effect.
    std::set<std::string> failing;
    bool hold = false;  // keeps the answers until Release()

    std::string session;  // the signed-in device
    std::vector<LoginWithAndroidDeviceIDRequest> logins;
    std::vector<std::string> pushTokens;
    std::vector<UpdatePlayerStatisticsRequest> updates;
    std::vector<ExecuteServerFunctionRequest> scripts;
    int inventoryRequests = 0;

private:
    // Searches the session's player only. The pointer leads into the inventory vector, so it must
    // not be kept across a purchase, which may move the items; null means no such instance.
    ItemInstance* Find(const std::string& instanceId) {
        for (ItemInstance& item : Me().inventory) {
            if (item.itemInstanceId == instanceId) {
                return &item;
            }
        }
        return nullptr;
    }

    // The handler is copied into the closure because the caller's reference may be gone by the
    // time it runs, and it may be empty. Errors do not pass through held_, so they arrive even
    // while hold is set.
    void Fail(const std::string& call, const ErrorHandler& error) {
        After(Seconds::zero(), [error, call] {
            if (error) {
                error({.code = 1000, .message = call + " failed", .status = 400});
            }
        });
    }

    // The order matters: a failing call returns before its effect, so it changes nothing through
    // that effect, and otherwise the effect runs now while only the answer waits. The result is
    // taken by value, so the reply carries the state at the time of the call.
    template <class Result>
    void Deliver(const std::string& call, std::function<void()> effect, Answer<Result> answer,
                 Result result, const ErrorHandler& error) {
        if (failing.contains(call)) {
            return Fail(call, error);
        }
        if (effect) {
            effect();
        }
        std::function<void()> reply = [answer = std::move(answer), result = std::move(result)] {
            if (answer) {
                answer(result);
            }
        };
        if (hold) {
            held_.push_back(std::move(reply));
        } else {
            After(Seconds::zero(), std::move(reply));
        }
    }

    int instances_ = 0;
    std::vector<std::function<void()>> held_;
};

}  // namespace zidu::legacy
