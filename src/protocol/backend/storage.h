#pragma once

#include <string>
#include <vector>

#include "protocol/backend/contract.h"

// Each player's stored objects. Objects are the owner's alone to read and write, so a call names
// only collections and keys; the user is the session's.
namespace zidu::api {

// An answer with nothing to say, "{}".
struct Nothing {};
inline auto LayoutOf(Nothing&) { return Layout(); }

// The user id is the session's, whatever this says.
struct StorageObjectId {
    std::string collection;
    std::string key;
    std::string userId;
};
inline auto LayoutOf(StorageObjectId& m) {
    return Layout(Member("collection", m.collection, UpTo(kMaxCollectionBytes)),
                  Member("key", m.key, UpTo(kMaxStorageKeyBytes)),
                  OptionalMember("user_id", m.userId));
}

// The value is JSON text. Each write replaces the object whole; objects carry no version.
struct StorageObject {
    std::string collection;
    std::string key;
    std::string value;
};
inline auto LayoutOf(StorageObject& m) {
    return Layout(Member("collection", m.collection, UpTo(kMaxCollectionBytes)),
                  Member("key", m.key, UpTo(kMaxStorageKeyBytes)),
                  Member("value", m.value, UpTo(kMaxStorageValueBytes)));
}

struct StorageAck {
    std::string collection;
    std::string key;
};
inline auto LayoutOf(StorageAck& m) {
    return Layout(Member("collection", m.collection), Member("key", m.key));
}

struct StorageAcks {
    std::vector<StorageAck> acks;
};
inline auto LayoutOf(StorageAcks& m) { return Layout(Member("acks", m.acks)); }

struct StoredObject {
    std::string collection;
    std::string key;
    std::string userId;
    std::string value;
    std::int64_t updateTimeMs = 0;
};
inline auto LayoutOf(StoredObject& m) {
    return Layout(Member("collection", m.collection), Member("key", m.key),
                  Member("user_id", m.userId), Member("value", m.value),
                  Member("update_time_ms", m.updateTimeMs));
}

// Those of the objects asked for that exist.
struct StoredObjects {
    std::vector<StoredObject> objects;
};
inline auto LayoutOf(StoredObjects& m) { return Layout(Member("objects", m.objects)); }

inline constexpr Bound kObjectsPerCall{1, kMaxObjectsPerCall};

struct WriteStorageObjects {
    static constexpr Declared kCall{Method::kPut, "/v1/storage"};
    using Answer = StorageAcks;
    std::vector<StorageObject> objects;
};
inline auto LayoutOf(WriteStorageObjects& m) {
    return Layout(Member("objects", m.objects, kObjectsPerCall));
}

struct ReadStorageObjects {
    static constexpr Declared kCall{Method::kPost, "/v1/storage/read"};
    using Answer = StoredObjects;
    std::vector<StorageObjectId> objectIds;
};
inline auto LayoutOf(ReadStorageObjects& m) {
    return Layout(Member("object_ids", m.objectIds, kObjectsPerCall));
}

struct DeleteStorageObjects {
    static constexpr Declared kCall{Method::kPost, "/v1/storage/delete"};
    using Answer = Nothing;
    std::vector<StorageObjectId> objectIds;
};
inline auto LayoutOf(DeleteStorageObjects& m) {
    return Layout(Member("object_ids", m.objectIds, kObjectsPerCall));
}

}  // namespace zidu::api
