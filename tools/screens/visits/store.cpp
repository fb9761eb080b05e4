// The store's purchase sheet, on our real server's sandbox store, and what a purchase pays.
#include "monetisation/store/purchase_manager.h"
#include "screens/online.h"
#include "screens/visits.h"
#include "shell/services/economy_services.h"
#include "support/harness/backend_calls.h"

namespace zidu::screens {
namespace {

// A server and the key it publishes for purchases. The visit holds them, so that the server
// started for the first shot still answers the purchase in the last one.
struct StoreWorld {
    explicit StoreWorld(Visit& /*visit*/)
        : publicKey(BackendCalls(server.url().port())
                        .Call("GET", "/v1/purchases/key")
                        .body.value("public_key", "")) {}

    // Must stay declared before the key: members are initialised in this order, and the key is
    // fetched from the running server.
    ServerProcess server{QStringList{}};
    std::string publicKey;
};

// Returns once the confirm button shows, with half a second more for the sheet to settle before
// the picture.
void AwaitSheet(Visit& visit) {
    RunOnline(
        visit, [&] { return visit.player.Shows("StorePurchase.confirm"); },
        "The purchase sheet did not open");
    visit.Wait(0.5s);
}

}  // namespace

VisitKind StoreVisit() {
    return {"store",
            {
                {"store_packs",
                 [](Visit& visit) {
                     const StoreWorld& world = visit.Held<StoreWorld>();
                     // Set before the sign-in, so that the option is in place when the store
                     // opens.
                     visit.player.options.storePublicKey = world.publicKey;
                     SignIn(visit, visit.player, world.server);
                     RunOnline(
                         visit,
                         [&] {
                             // The scope is opened inside the condition, which is evaluated again
                             // and again while the visit runs; PurchaseManager's instance() takes
                             // no engine and needs the current one.
                             const Engine::Scope scope(visit.player.engine());
                             return PurchaseManager::instance().purchases().IsInitialized();
                         },
                         "The store did not open");
                     visit.ChooseLanguage();
                     visit.Tap("TopBar.gems.add");
                     visit.Wait(0.5s);
                 }},
                {"store_sheet",
                 [](Visit& visit) {
                     visit.Tap("Shop.coin1");
                     AwaitSheet(visit);
                 }},
                // Once the coins have flown to the counter.
                {"store_bought",
                 [](Visit& visit) {
                     const auto coins = [&] {
                         const Engine::Scope scope(visit.player.engine());
                         return EconomyServices::CurrencyService().GetCurrencyBalance("coin");
                     };
                     // Read before the confirmation, since the coins may arrive at any moment
                     // after it. Any growth counts: from 500, a balance of 501 would do, so the
                     // check does not depend on the size of the pack.
                     const auto before = coins();
                     visit.Tap("StorePurchase.confirm");
                     RunOnline(
                         visit, [&] { return coins() > before; }, "The purchase paid nothing");
                     visit.Wait(2s);
                 }},
            }};
}

}  // namespace zidu::screens
