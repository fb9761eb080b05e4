/*
 * Keeps entities as reusable slots, and for each kind a pool of holders, values, collectors and
 * listeners. Attach and Detach update the pool and the entity's record first, then Report hands
 * the id to the collectors that watch this change. Listeners are stored here but raised elsewhere.
 * Reset works through Destroy and Destroy through Detach, so those removals are reported too.
 */
#include "platform/ecs/storage.h"

#include <algorithm>
#include <cctype>

#include "platform/ecs/collector.h"

namespace zidu::ecs {
namespace {

size_t IndexOf(Change change) { return static_cast<size_t>(change); }

}  // namespace

void ThrowMisuse(std::string_view world, std::string_view component, std::string_view problem) {
    throw Error(fmt::format("{} in {}: {}", component, world, problem));
}

// A KindId indexes both kinds_ and pools_, so the two must keep the same order and length.
Storage::Storage(std::string_view name, std::vector<Kind> kinds)
    : name_(name), kinds_(std::move(kinds)), pools_(kinds_.size()) {
    for (size_t kind = 0; kind < kinds_.size(); ++kind) {
        if (kinds_[kind].makeValues != nullptr) {
            pools_[kind].values = kinds_[kind].makeValues();
        }
    }
}

Storage::~Storage() = default;

EntityId Storage::Create() {
    if (freeSlots_.empty()) {
        records_.emplace_back();
        return {static_cast<Slot>(records_.size() - 1), records_.back().generation};
    }
    const Slot slot = freeSlots_.back();
    freeSlots_.pop_back();
    // A slot starts at generation 1, Destroy takes it to 2 and reuse to 3.
    return {slot, ++records_[slot].generation};
}

void Storage::Destroy(EntityId id) {
    if (!IsAlive(id)) {
        return;
    }
    // Comes before the generation changes, so the removals are reported while the id is still
    // alive. Each Detach shortens the list, which ends the loop.
    while (!records_[id.slot].kinds.empty()) {
        Detach(id, records_[id.slot].kinds.back());
    }
    for (const auto& event : records_[id.slot].events) {
        event->listeners.Clear();
    }
    ++records_[id.slot].generation;
    freeSlots_.push_back(id.slot);
}

void Storage::Reset() {
    // First, or a reset that fails would leave those who subscribe again listening twice.
    for (Pool& pool : pools_) {
        for (auto& listeners : pool.anyListeners) {
            listeners.Clear();
        }
    }
    // Counts down so that the lowest slot is freed last and reused first: living slots 0 to 2 are
    // freed as 2, 1, 0, and the next Create takes 0.
    for (auto slot = static_cast<Slot>(records_.size()); slot-- > 0;) {
        // An even generation marks a free slot; destroying it would list it as free twice.
        if (const auto generation = records_[slot].generation; generation % 2 == 1) {
            Destroy({slot, generation});
        }
    }
}

void Storage::Attach(EntityId id, KindId kind) {
    if (!Has(id, kind)) {
        Pool& pool = pools_[kind];
        if (id.slot >= pool.held.size()) {
            pool.held.resize(records_.size());
        }
        pool.held[id.slot] = 1;
        pool.holders.push_back(id);
        records_[id.slot].kinds.push_back(kind);
    }
    Report(id, kind, Change::Added);
}

// Expects a living entity that holds the kind, as it checks neither before reporting the removal.
void Storage::Detach(EntityId id, KindId kind) {
    Pool& pool = pools_[kind];
    pool.held[id.slot] = 0;
    // Closes the gap without reordering, which keeps the order that Holders() promises.
    std::erase(pool.holders, id);
    std::erase(records_[id.slot].kinds, kind);
    if (pool.values) {
        pool.values->Reset(id.slot);
    }
    Report(id, kind, Change::Removed);
}

void Storage::Report(EntityId id, KindId kind, Change change) {
    for (Collector* collector : pools_[kind].collectors[IndexOf(change)]) {
        collector->Collect(id);
    }
}

void Storage::Watch(KindId kind, Change change, Collector& collector) {
    pools_[kind].collectors[IndexOf(change)].push_back(&collector);
}

void Storage::Unwatch(const Collector& collector) {
    for (Pool& pool : pools_) {
        for (auto& collectors : pool.collectors) {
            std::erase(collectors, &collector);
        }
    }
}

Event<EntityId>& Storage::AnyListeners(KindId kind, Change change) {
    return pools_[kind].anyListeners[IndexOf(change)];
}

Event<EntityId>& Storage::SelfListeners(EntityId id, KindId kind, Change change) {
    if (auto* listeners = FindSelfListeners(id, kind, change)) {
        return *listeners;
    }
    // Each event has its own allocation, so the returned reference survives growth of the list.
    auto& events = records_[id.slot].events;
    return events.emplace_back(std::make_unique<SelfEvent>(kind, change))->listeners;
}

Event<EntityId>* Storage::FindSelfListeners(EntityId id, KindId kind, Change change) const {
    for (const auto& event : records_[id.slot].events) {
        if (event->kind == kind && event->change == change && IsAlive(id)) {
            return &event->listeners;
        }
    }
    return nullptr;
}

void Storage::FailSecondUnique(KindId kind) const {
    // For a kind named "Score" the message speaks of "ScoreComponent" but "scoreEntity".
    std::string lowered(kinds_[kind].name);
    lowered[0] = static_cast<char>(std::tolower(lowered[0]));
    throw Error(fmt::format(
        "Could not set {0}!\n{1} already has an entity with {0}Component!\n"
        "You should check if the context already has a {2}Entity before setting it or use "
        "context.Replace{0}().",
        kinds_[kind].name, name_, lowered));
}

}  // namespace zidu::ecs
