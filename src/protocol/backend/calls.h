#pragma once

#include <tuple>

#include "protocol/backend/accounts.h"
#include "protocol/backend/analytics.h"
#include "protocol/backend/boards.h"
#include "protocol/backend/functions.h"
#include "protocol/backend/purchases.h"
#include "protocol/backend/storage.h"

namespace zidu::api {

// Every declared call, for what must know them all: the fuzzer reads each answer, and a test
// finds each one's route on the server.
using DeclaredCalls =
    std::tuple<AuthenticateDevice, GetAccount, UpdateAccount, LinkDevice, GetUsers,
               WriteBoardRecord, ListBoardRecords, ListBoardRecordsAroundOwner, WriteStorageObjects,
               ReadStorageObjects, DeleteStorageObjects, CallFunction, ListProducts, GetStoreKey,
               BuyProduct, ListOwnedPurchases, ConsumePurchases, LookUpPurchases, RecordAnalytics,
               ReadAnalytics>;

}  // namespace zidu::api
