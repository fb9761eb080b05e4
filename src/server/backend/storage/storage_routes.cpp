#include <fmt/core.h>

#include "server/backend/accounts/users.h"
#include "server/backend/router.h"

namespace zidu::server {
namespace {

// Objects are the owner's alone to read and write, so each call names only collections and keys;
// the user is the session's.
struct ObjectId {
    std::string collection;
    std::string key;
};

std::vector<ObjectId> ObjectIds(const Json& body, std::string_view member) {
    std::vector<ObjectId> ids;
    for (const Json& object : ListField(body, member, api::kMaxObjectsPerCall, "objects")) {
        if (!object.is_object()) {
            throw ApiError(api::Code::kInvalidArgument, "An object is a JSON object");
        }
        ids.push_back({TextField(object, "collection", api::kMaxCollectionBytes),
                       TextField(object, "key", api::kMaxStorageKeyBytes)});
    }
    return ids;
}

Json WriteObjects(Backend& backend, Call& call) {
    const Json body = call.Body();
    const std::vector<ObjectId> ids = ObjectIds(body, "objects");
    std::vector<std::string> values;
    for (const Json& object : body["objects"]) {
        values.push_back(TextField(object, "value", api::kMaxStorageValueBytes));
    }
    Json acks = Json::array();
    if (ids.size() == 1) {
        // The usual call, a save: one statement, which PostgreSQL takes in one exchange.
        const Rows written = backend.store.Run(
            "INSERT INTO storage (user_id, collection, key, value, update_ms) "
            "SELECT ?, ?, ?, ?, CAST(? AS BIGINT) WHERE EXISTS (SELECT 1 FROM users WHERE id = ?) "
            "ON CONFLICT (user_id, collection, key) "
            "DO UPDATE SET value = excluded.value, update_ms = excluded.update_ms RETURNING 1",
            {call.userId, ids[0].collection, ids[0].key, values[0], call.nowMs, call.userId});
        if (written.empty()) {
            throw ApiError(api::Code::kNotFound, "No such user");
        }
        acks.push_back({{"collection", ids[0].collection}, {"key", ids[0].key}});
        return {{"acks", acks}};
    }
    backend.store.Transact([&](Transaction& transaction) {
        acks = Json::array();
        RequireUser(transaction, call.userId);
        for (size_t i = 0; i < ids.size(); ++i) {
            // Each write replaces the object whole; objects carry no version.
            transaction.Execute(
                "INSERT INTO storage (user_id, collection, key, value, update_ms) "
                "VALUES (?, ?, ?, ?, ?) ON CONFLICT (user_id, collection, key) "
                "DO UPDATE SET value = excluded.value, update_ms = excluded.update_ms",
                {call.userId, ids[i].collection, ids[i].key, values[i], call.nowMs});
            acks.push_back({{"collection", ids[i].collection}, {"key", ids[i].key}});
        }
    });
    return {{"acks", acks}};
}

Json ReadObjects(Backend& backend, Call& call) {
    const std::vector<ObjectId> ids = ObjectIds(call.Body(), "object_ids");
    Json objects = Json::array();
    backend.store.Read([&](Transaction& transaction) {
        for (const ObjectId& id : ids) {
            if (const auto row =
                    transaction.QueryOne("SELECT value, update_ms FROM storage "
                                         "WHERE user_id = ? AND collection = ? AND key = ?",
                                         {call.userId, id.collection, id.key})) {
                objects.push_back({{"collection", id.collection},
                                   {"key", id.key},
                                   {"user_id", call.userId},
                                   {"value", row->Text(0)},
                                   {"update_time_ms", row->Int(1)}});
            }
        }
    });
    return {{"objects", objects}};
}

Json DeleteObjects(Backend& backend, Call& call) {
    const std::vector<ObjectId> ids = ObjectIds(call.Body(), "object_ids");
    backend.store.Transact([&](Transaction& transaction) {
        for (const ObjectId& id : ids) {
            transaction.Execute(
                "DELETE FROM storage WHERE user_id = ? AND collection = ? AND key = ?",
                {call.userId, id.collection, id.key});
        }
    });
    return Json::object();
}

constexpr Route kRoutes[] = {
    {"PUT", "/v1/storage", true, WriteObjects},
    {"POST", "/v1/storage/read", true, ReadObjects},
    {"POST", "/v1/storage/delete", true, DeleteObjects},
};

}  // namespace

std::span<const Route> StorageRoutes() { return kRoutes; }

}  // namespace zidu::server
