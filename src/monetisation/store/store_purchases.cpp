/*
 * Sells products through the store backend and sees that what was paid for reaches the player,
 * also after the game was killed midway. A purchase goes from BeginPurchase through the player's
 * confirmation, Buy, a note on disk and Consume to Deliver, which checks the receipt and pays.
 * After sign-in, owned purchases join that path at the note, and noted ones no longer owned are
 * looked up. Deliver pays the purchase in `waiting_`, or else queues it in `recovered_` for a
 * later BeginPurchase.
 */
#include "monetisation/store/store_purchases.h"

#include <fmt/format.h>

#include "monetisation/store/receipt_signature.h"
#include "platform/engine/log.h"
#include "protocol/backend/json.h"
#include "protocol/backend/purchases.h"

namespace zidu {
namespace {

// For the log: everything but the token.
std::string Describe(const StorePurchase& purchase) {
    return fmt::format("{{productId: {}, orderId: {}, developerPayload: {}}}", purchase.productId,
                       purchase.orderId, purchase.developerPayload);
}

// Whether the receipt is the store's, and is this purchase's.
bool Verifies(const std::string& publicKey, const StorePurchase& purchase) {
    // The signature covers the receipt's exact text, so it is checked on that text before anything
    // is decoded.
    if (!ReceiptSignedBy(publicKey, purchase.receipt, purchase.signature)) {
        return false;
    }
    try {
        const auto receipt = api::DecodeText<api::Receipt>(purchase.receipt);
        // A good signature only shows that the store signed some receipt. Comparing the ids ties
        // it to this purchase: the receipt of order A does not verify order B.
        return receipt.orderId == purchase.orderId && receipt.productId == purchase.productId;
    } catch (const api::Malformed&) {
        return false;
    }
}

}  // namespace

StorePurchases::StorePurchases(IStoreBackend& backend, std::string publicKey,
                               UnpaidPurchases& unpaid, Confirm confirm)
    : backend_(backend),
      publicKey_(std::move(publicKey)),
      unpaid_(unpaid),
      confirm_(std::move(confirm)) {}

void StorePurchases::Initialize(std::function<void()> onReady) {
    if (ready_) {
        if (onReady) {
            onReady();
        }
        return;
    }
    onReady_ = std::move(onReady);
    // Calls made before sign-in start nothing more, but each has replaced `onReady_` above, so
    // only the last callback runs.
    if (std::exchange(starting_, true)) {
        return;
    }
    // `ready_` stays false from here on, so `onReady` never runs and the backend is not asked for
    // anything.
    if (publicKey_.empty()) {
        Log::Info("The store sells nothing: there is no public key for its receipts");
        return;
    }
    backend_.WhenSignedIn(WhileAlive(&StorePurchases::OnSignedIn));
}

void StorePurchases::OnSignedIn() {
    // Set before the callback, so that an Initialize made from within it is answered at once.
    ready_ = true;
    if (onReady_) {
        onReady_();
    }
    backend_.Owned(WhileAlive(&StorePurchases::OnOwned));
}

void StorePurchases::BeginPurchase(const std::string& productId, Finish finish) {
    // A recovered purchase of this product is already bought and consumed, so it is paid straight
    // away, with no question to the player and no second sale.
    if (const auto recovered = std::ranges::find(recovered_, productId, &Completed::productId);
        recovered != recovered_.end()) {
        // Copied because the erase below ends the entry's life, and erased before Pay because
        // `finish` may call back into this object.
        const std::string orderId = recovered->orderId;
        recovered_.erase(recovered);
        Pay(finish, orderId);
        return;
    }
    // Set before asking, since the answer may come from within `confirm_` and OnConfirmed needs
    // it.
    waiting_ = Waiting{productId, std::move(finish)};
    confirm_(productId, WhileAlive(&StorePurchases::OnConfirmed));
}

void StorePurchases::OnConfirmed(bool confirmed) {
    // The wait can end while the player is still deciding, for example when the start's
    // consumption delivers the same product or fails. The late answer then buys nothing.
    if (!waiting_) {
        return;
    }
    if (!confirmed) {
        FailWaiting("the player cancelled the purchase");
        return;
    }
    backend_.Buy(waiting_->productId, payload, WhileAlive(&StorePurchases::OnBought));
}

void StorePurchases::OnOwned(const IStoreBackend::Purchases& answer) {
    if (answer.error) {
        Log::Info("The player's store purchases are not known: {}", answer.error->message);
        return;
    }
    Log::Info("The player owns {} store purchases", answer.value.size());
    for (const StorePurchase& purchase : answer.value) {
        Log::Info("{}", Describe(purchase));
    }
    // Noted first, consumed second. Once consumed, a purchase is no longer listed as owned, and
    // after a kill the note is what leads back to it.
    if (!answer.value.empty() && Note(answer.value)) {
        Consume(answer.value);
    }
    // Runs even when nothing is owned, since a noted purchase may have been consumed in an earlier
    // run.
    LookUpNoted(answer.value);
}

void StorePurchases::OnBought(const BackendOutcome<StorePurchase>& answer) {
    if (answer.error) {
        Log::Info("The store did not sell: {}", answer.error->message);
        FailWaiting(answer.error->message);
        return;
    }
    const StorePurchase& purchase = answer.value;
    Log::Info("The store sold {}", Describe(purchase));
    if (purchase.developerPayload != payload) {
        // Left owned, it is delivered by the next start's query.
        FailWaiting("the purchase's payload is not ours");
    } else if (Note({purchase})) {
        // `waiting_` is kept through this step; OnConsumed ends it, either through Deliver or with
        // an error.
        Consume({purchase});
    } else {
        FailWaiting("the purchase could not be noted");
    }
}

void StorePurchases::OnConsumed(const IStoreBackend::Purchases& answer) {
    if (answer.error) {
        // As with a payload that is not ours: owned until the next start, and no longer waited for.
        Log::Info("The store did not consume: {}", answer.error->message);
        FailWaiting(answer.error->message);
        return;
    }
    for (const StorePurchase& purchase : answer.value) {
        Log::Info("The store consumed {}", Describe(purchase));
        Deliver(purchase);
    }
}

void StorePurchases::OnLookedUp(const IStoreBackend::Purchases& answer) {
    if (answer.error) {
        // The notes stay, for the next start.
        Log::Info("The noted store purchases are not known: {}", answer.error->message);
        lookingUp_.clear();
        return;
    }
    Log::Info("The store found {} of the noted purchases", answer.value.size());
    const auto& found = answer.value;
    // The list is emptied before the loop, and its old content lives on in the loop itself, so
    // deliveries made here do not touch what is being walked.
    for (const std::string& orderId : std::exchange(lookingUp_, {})) {
        const auto purchase = std::ranges::find(found, orderId, &StorePurchase::orderId);
        if (purchase == found.end()) {
            // Nothing was paid for it: the store is the judge of what the player bought.
            Log::Warning("The store has no purchase of order {}, and its note is dropped", orderId);
            LogFailure("Dropping a note", [&] { unpaid_.Remove(orderId); });
        } else if (purchase->consumed) {
            // Consumed before the game was killed, and not paid: it is paid now.
            Log::Info("{}", Describe(*purchase));
            Deliver(*purchase);
        }
        // One still owned is consumed when a later query lists it.
    }
}

// Returns whether the purchases may be consumed; callers must not consume on false.
bool StorePurchases::Note(const std::vector<StorePurchase>& purchases) {
    std::vector<UnpaidPurchases::Purchase> notes;
    notes.reserve(purchases.size());
    for (const StorePurchase& purchase : purchases) {
        notes.push_back({purchase.orderId, purchase.productId});
    }
    try {
        unpaid_.Note(notes);
        return true;
    } catch (const std::exception& error) {
        // Left owned, they are noted and consumed at a later start.
        Log::Error("The store's purchases cannot be noted, so none is consumed: {}", error.what());
        return false;
    }
}

void StorePurchases::Consume(const std::vector<StorePurchase>& purchases) {
    std::vector<std::string> tokens;
    std::ranges::transform(purchases, std::back_inserter(tokens), &StorePurchase::purchaseToken);
    backend_.Consume(tokens, WhileAlive(&StorePurchases::OnConsumed));
}

void StorePurchases::LookUpNoted(const std::vector<StorePurchase>& owned) {
    lookingUp_.clear();
    for (const UnpaidPurchases::Purchase& noted : unpaid_.Noted()) {
        // Asks only for what neither this run nor the owned list accounts for. With A, B and C
        // noted, A delivered and B still owned, only C is looked up. Notes beyond the request's
        // limit wait for a later look-up.
        if (!delivered_.contains(noted.orderId) &&
            std::ranges::find(owned, noted.orderId, &StorePurchase::orderId) == owned.end() &&
            std::ssize(lookingUp_) < api::kMaxPurchasesPerConsume) {
            lookingUp_.push_back(noted.orderId);
        }
    }
    if (!lookingUp_.empty()) {
        backend_.LookUp(lookingUp_, WhileAlive(&StorePurchases::OnLookedUp));
    }
}

void StorePurchases::Deliver(const StorePurchase& purchase) {
    if (!Verifies(publicKey_, purchase)) {
        // Pays nothing; the waiting purchase, if it is this one, ends as a failure. Its note stays,
        // for a receipt that verifies.
        Log::Error("The receipt of {} does not verify", Describe(purchase));
        // Another product's bad receipt leaves the waiting purchase alone.
        if (waiting_ && waiting_->productId == purchase.productId) {
            FailWaiting("the receipt does not verify");
        }
        return;
    }
    // A noted purchase may be consumed by its purchase and found consumed by the start's look-up.
    if (!delivered_.insert(purchase.orderId).second) {
        Log::Info("{} was delivered already", Describe(purchase));
        return;
    }
    // Recorded before `finish` runs, and for recovered purchases too, so that TakeOrderId finds
    // the order once the payment is counted.
    completed_.push_back({purchase.productId, purchase.orderId});
    // Matched by product, not by order: if an earlier order of "coin3" arrives while "coin3"
    // waits, it pays the waiting one, and a newer order that follows goes to `recovered_`.
    if (waiting_ && waiting_->productId == purchase.productId) {
        // Moved out and the wait cleared first, because `finish` may begin another purchase, which
        // would set `waiting_` anew.
        const Finish finish = std::move(waiting_->finish);
        waiting_.reset();
        Pay(finish, purchase.orderId);
        return;
    }
    Log::Info("A purchase of {} (order {}) arrived with no purchase waiting", purchase.productId,
              purchase.orderId);
    recovered_.push_back({purchase.productId, purchase.orderId});
}

void StorePurchases::Pay(const Finish& finish, const std::string& orderId) {
    // The payment precedes the note's removal. The other way round, a kill in between would leave
    // a consumed purchase unpaid and with nothing to look it up by.
    finish(std::nullopt);
    // When the disk fails, the payment and the note's end wait in memory for the next save.
    LogFailure("Saving a store purchase's payment", [&] { unpaid_.Remove(orderId); });
}

// Does nothing when no purchase waits, so failures of the start's own consumption can pass through
// here as well.
void StorePurchases::FailWaiting(const std::string& error) {
    if (waiting_) {
        const Finish finish = std::move(waiting_->finish);
        waiting_.reset();
        finish(error);
    }
}

// Only names the oldest one; it stays queued until BeginPurchase or DropRecovered takes it out.
std::optional<std::string> StorePurchases::NextRecovered() const {
    if (recovered_.empty()) {
        return std::nullopt;
    }
    return recovered_.front().productId;
}

// Hands out each order once, oldest first: after two deliveries of "coin3", two calls give the two
// order ids in turn, and a third gives none.
std::optional<std::string> StorePurchases::TakeOrderId(const std::string& productId) {
    const auto found = std::ranges::find(completed_, productId, &Completed::productId);
    if (found == completed_.end()) {
        return std::nullopt;
    }
    std::string orderId = found->orderId;
    completed_.erase(found);
    return orderId;
}

// Removes one entry, the oldest of that product. Its note is kept, so the next start's look-up
// asks for the order again.
void StorePurchases::DropRecovered(const std::string& productId) {
    if (const auto found = std::ranges::find(recovered_, productId, &Completed::productId);
        found != recovered_.end()) {
        recovered_.erase(found);
    }
}

}  // namespace zidu
