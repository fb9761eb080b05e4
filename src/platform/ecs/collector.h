#pragma once

#include <vector>

#include "platform/ecs/storage.h"

namespace zidu::ecs {

// Gathers the entities that changed, each once, in the order of their first change. An entity
// that is destroyed meanwhile stays collected.
class Collector {
public:
    explicit Collector(Storage& storage) : storage_(storage) {}
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector() { storage_.Unwatch(*this); }

    void Watch(KindId kind, Change change) { storage_.Watch(kind, change, *this); }

    void Collect(EntityId id);
    bool IsEmpty() const { return collected_.empty(); }

    // Valid until the next call. What changes meanwhile is collected for that one.
    std::span<const EntityId> Take();

    // Switching off also drops what was collected.
    void SetActive(bool active);

private:
    void Forget();

    std::vector<EntityId> collected_;
    std::vector<EntityId> taken_;
    std::vector<std::uint32_t> collectedGeneration_;  // by slot; 0 when not collected
    Storage& storage_;
    bool active_ = true;
};

}  // namespace zidu::ecs
