/*
 * Stores, reads and deletes the JSON-like or other text objects that a user keeps under a
 * collection and a key. The handlers take the user from the call, never from the request, so a
 * call reaches only the rows of its own user. Each runs against the store in one statement or one
 * transaction, so a batch is written or deleted as a whole. The table of routes at the end ties
 * each handler to its declared request and is what the router gets.
 */
#include "protocol/backend/storage.h"
#include "server/backend/accounts/users.h"
#include "server/backend/router.h"

namespace zidu::server {
namespace {

// Writes the objects and acknowledges each in the order of the request. A single object goes by
// one statement; none or several go through a transaction, where an empty list still has its user
// checked and gets empty acks.
api::StorageAcks WriteObjects(Backend& backend, Call& call, api::WriteStorageObjects& request) {
    api::StorageAcks acks;
    const auto& objects = request.objects;
    if (objects.size() == 1) {
        // The usual call, a save: one statement, which PostgreSQL takes in one exchange.
        const Rows written = backend.store.Run(
            "INSERT INTO storage (user_id, collection, key, value, update_ms) "
            "SELECT ?, ?, ?, ?, CAST(? AS BIGINT) WHERE EXISTS (SELECT 1 FROM users WHERE id = ?) "
            "ON CONFLICT (user_id, collection, key) "
            "DO UPDATE SET value = excluded.value, update_ms = excluded.update_ms RETURNING 1",
            {call.userId, objects[0].collection, objects[0].key, objects[0].value, call.nowMs,
             call.userId});
        // RETURNING gives a row for an insert and for an overwrite alike, so no row means that the
        // EXISTS found no user.
        if (written.empty()) {
            throw ApiError(api::Code::kNotFound, "No such user");
        }
        acks.acks.push_back({objects[0].collection, objects[0].key});
        return acks;
    }
    backend.store.Transact([&](Transaction& transaction) {
        // Starts the list afresh with each run of the body, so that a second run would not
        // acknowledge an object twice.
        acks.acks.clear();
        RequireUser(transaction, call.userId);
        for (const api::StorageObject& object : objects) {
            transaction.Execute(
                "INSERT INTO storage (user_id, collection, key, value, update_ms) "
                "VALUES (?, ?, ?, ?, ?) ON CONFLICT (user_id, collection, key) "
                "DO UPDATE SET value = excluded.value, update_ms = excluded.update_ms",
                {call.userId, object.collection, object.key, object.value, call.nowMs});
            acks.acks.push_back({object.collection, object.key});
        }
    });
    return acks;
}

// Gives only the objects that exist: an id with no row is left out without an error, so the answer
// may be shorter than the request and must be matched by collection and key, not by position.
api::StoredObjects ReadObjects(Backend& backend, Call& call, api::ReadStorageObjects& request) {
    api::StoredObjects stored;
    backend.store.Read([&](Transaction& transaction) {
        stored.objects.clear();
        for (const api::StorageObjectId& id : request.objectIds) {
            if (const auto row =
                    transaction.QueryOne("SELECT value, update_ms FROM storage "
                                         "WHERE user_id = ? AND collection = ? AND key = ?",
                                         {call.userId, id.collection, id.key})) {
                stored.objects.push_back(
                    {id.collection, id.key, call.userId, row->Text(0), row->Int(1)});
            }
        }
    });
    return stored;
}

// An id with no row deletes nothing and is no error, so the same call may be repeated.
api::Nothing DeleteObjects(Backend& backend, Call& call, api::DeleteStorageObjects& request) {
    backend.store.Transact([&](Transaction& transaction) {
        for (const api::StorageObjectId& id : request.objectIds) {
            transaction.Execute(
                "DELETE FROM storage WHERE user_id = ? AND collection = ? AND key = ?",
                {call.userId, id.collection, id.key});
        }
    });
    return {};
}

constexpr Route kRoutes[] = {
    RouteOf<api::WriteStorageObjects, WriteObjects>(),
    RouteOf<api::ReadStorageObjects, ReadObjects>(),
    RouteOf<api::DeleteStorageObjects, DeleteObjects>(),
};

}  // namespace

std::span<const Route> StorageRoutes() { return kRoutes; }

}  // namespace zidu::server
