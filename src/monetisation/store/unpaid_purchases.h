#pragma once

#include <string>
#include <vector>

#include "shell/services/save_service.h"

namespace zidu {

// The store's purchases that the player has not been paid for yet. A purchase is noted on disk
// before the store is asked to consume it, and its note ends in the same write of the disk as its
// payment: so whenever the game is killed, a purchase either is paid and has no note, or has a
// note and is not paid. At the next start a noted purchase is paid, once, whether the consume
// reached the store or not.
class UnpaidPurchases {
public:
    struct Purchase {
        std::string orderId;
        std::string productId;

        bool operator==(const Purchase&) const = default;
    };

    virtual ~UnpaidPurchases() = default;

    virtual std::vector<Purchase> Noted() = 0;
    // Notes those not noted yet, and has them on disk when it returns. Throws when it cannot.
    virtual void Note(const std::vector<Purchase>& purchases) = 0;
    // Ends the note, and writes the disk at once with all that has been paid until now. Throws when
    // it cannot write.
    virtual void Remove(const std::string& orderId) = 0;
};

// Beside the economy's record, so that one write holds a payment and the end of its note: in the
// player's save file, or in the record itself where a data layer keeps the record in a file of its
// own. A file without the key, as every file written before there were notes, has none.
class SavedUnpaidPurchases final : public UnpaidPurchases {
public:
    static constexpr SaveKey kKey{"unpaid-store-purchases"};

    std::vector<Purchase> Noted() override;
    void Note(const std::vector<Purchase>& purchases) override;
    void Remove(const std::string& orderId) override;

private:
    static void Write(const std::vector<Purchase>& purchases);
};

}  // namespace zidu
