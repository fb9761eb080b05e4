#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/ecs/kind.h"
#include "platform/engine/event.h"

namespace zidu::ecs {

class Collector;
class Storage;

// A misuse of an entity or world.
struct Error : std::logic_error {
    using logic_error::logic_error;
};

[[noreturn]] void ThrowMisuse(std::string_view world, std::string_view component,
                              std::string_view problem);

// A slot is reused, with a new generation, so an old id never matches a new entity.
struct EntityId {
    Slot slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const EntityId&) const = default;
};

enum class Change { Added, Removed };

// The entities of one world and which kinds they hold. World and Entity put the types on top.
class Storage {
public:
    Storage(std::string_view name, std::vector<Kind> kinds);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage();

    std::string_view name() const { return name_; }
    std::span<const Kind> kinds() const { return kinds_; }

    EntityId Create();
    void Destroy(EntityId id);
    bool IsAlive(EntityId id) const { return records_[id.slot].generation == id.generation; }
    size_t EntityCount() const { return records_.size() - freeSlots_.size(); }

    // Destroys every entity and ends every subscription.
    void Reset();

    bool Has(EntityId id, KindId kind) const {
        const auto& held = pools_[kind].held;
        return IsAlive(id) && id.slot < held.size() && held[id.slot] != 0;
    }
    // In the order in which they came to hold it.
    std::span<const EntityId> Holders(KindId kind) const { return pools_[kind].holders; }

    // Marks the kind as held and reports it as added, also when it was held already.
    void Attach(EntityId id, KindId kind);
    void Detach(EntityId id, KindId kind);

    template <class C>
    C& ValueAt(Slot slot) const {
        return static_cast<ValuesOf<C>&>(*pools_[kKindOf<C>].values)[slot];
    }

    void Watch(KindId kind, Change change, Collector& collector);
    void Unwatch(const Collector& collector);

    Event<EntityId>& AnyListeners(KindId kind, Change change);
    // These end with their entity.
    Event<EntityId>& SelfListeners(EntityId id, KindId kind, Change change);
    Event<EntityId>* FindSelfListeners(EntityId id, KindId kind, Change change) const;

    [[noreturn]] void FailSecondUnique(KindId kind) const;

private:
    struct Pool {
        std::vector<std::uint8_t> held;
        std::vector<EntityId> holders;
        std::unique_ptr<Values> values;
        std::array<std::vector<Collector*>, 2> collectors;
        std::array<Event<EntityId>, 2> anyListeners;
    };

    struct SelfEvent {
        SelfEvent(KindId of, Change on) : kind(of), change(on) {}
        KindId kind;
        Change change;
        Event<EntityId> listeners;
    };

    struct Record {
        std::uint32_t generation = 1;  // odd while an entity lives in the slot
        std::vector<KindId> kinds;
        // Kept when the entity goes, because a listener may destroy it in the middle of a raise.
        std::vector<std::unique_ptr<SelfEvent>> events;
    };

    void Report(EntityId id, KindId kind, Change change);

    std::string_view name_;
    std::vector<Kind> kinds_;
    std::vector<Pool> pools_;
    std::vector<Record> records_;
    std::vector<Slot> freeSlots_;
};

}  // namespace zidu::ecs
