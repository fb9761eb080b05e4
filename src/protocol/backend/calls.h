#pragma once

#include <tuple>

#include "protocol/backend/accounts.h"
#include "protocol/backend/analytics.h"
#include "protocol/backend/boards.h"
#include "protocol/backend/clans.h"
#include "protocol/backend/functions.h"
#include "protocol/backend/purchases.h"
#include "protocol/backend/storage.h"

namespace zidu::api {

// Every declared call, for what must know them all: the fuzzer reads each answer, and a test
// finds each one's route on the server.
using DeclaredCalls =
    std::tuple<AuthenticateDevice, GetAccount, UpdateAccount, LinkDevice, GetUsers,
               WriteBoardRecord, ListBoardRecords, ListBoardRecordsAroundOwner, WriteStorageObjects,
               ReadStorageObjects, DeleteStorageObjects, CallFunction, CreateGroup, ListGroups,
               ListUserGroups, ListGroupUsers, JoinGroup, LeaveGroup, AddGroupUser, KickGroupUser,
               PromoteGroupUser, DemoteGroupUser, ListChannelMessages, ListProducts, GetStoreKey,
               BuyProduct, ListOwnedPurchases, ConsumePurchases, LookUpPurchases, RecordAnalytics,
               ReadAnalytics>;
// And those of the socket.
using DeclaredSocketCalls =
    std::tuple<JoinChannel, LeaveChannel, SendChannelMessage, RemoveChannelMessage>;

}  // namespace zidu::api
