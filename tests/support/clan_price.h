#pragma once

#include <cstdint>

#include "shell/services/economy_services.h"
#include "social/clans/clan_creation.h"
#include "support/harness/client.h"

namespace zidu {

// What founding a clan costs in coins on a device, as its economy's catalog sets it.
inline std::int64_t ClanPrice(Client& client) {
    const Engine::Scope scope(client.engine());
    auto& transactions = EconomyServices::TransactionService();
    return transactions
        .GetTransactionCosts(
            *transactions.GetTransaction<economy::VirtualTransaction>(kCreateClanTransaction))
        .at(0)
        .amount;
}

}  // namespace zidu
