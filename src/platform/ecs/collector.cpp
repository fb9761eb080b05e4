/*
 * Collects changed entities without duplicates, using the generation stored per slot as the mark.
 * Take hands out a copy and clears the marks, so an entity can be collected again while the caller
 * walks the result.
 */
#include "platform/ecs/collector.h"

namespace zidu::ecs {

void Collector::Collect(EntityId id) {
    if (!active_) {
        return;
    }
    if (id.slot >= collectedGeneration_.size()) {
        collectedGeneration_.resize(id.slot + 1);
    }
    // A slot reused by a new entity has another generation, so both entities are collected.
    if (std::exchange(collectedGeneration_[id.slot], id.generation) != id.generation) {
        collected_.push_back(id);
    }
}

std::span<const EntityId> Collector::Take() {
    taken_ = collected_;
    Forget();
    return taken_;
}

void Collector::SetActive(bool active) {
    active_ = active;
    if (!active) {
        Forget();
    }
}

void Collector::Forget() {
    for (const EntityId id : collected_) {
        collectedGeneration_[id.slot] = 0;
    }
    collected_.clear();
}

}  // namespace zidu::ecs
