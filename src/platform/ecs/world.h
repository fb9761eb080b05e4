#pragma once

#include "platform/ecs/entity.h"
#include "platform/ecs/group.h"

namespace zidu::ecs {

// The entities of one subject. `Tag` ties components to it and gives its name as `kName`.
template <class Tag>
class World {
public:
    using Entity = ecs::Entity<Tag>;
    using Group = ecs::Group<Entity>;

    Storage& storage() { return storage_; }

    Entity Create() { return {storage_, storage_.Create()}; }

    // A new entity that carries only C: the usual form of a request or an event.
    template <ComponentOf<Tag> C, class... Fields>
    Entity Create(Fields&&... fields) {
        return Create().template Add<C>(std::forward<Fields>(fields)...);
    }

    // Destroys every entity and ends every subscription.
    void Reset() { storage_.Reset(); }

    // The entities that have all of the components, in the order they got the first.
    template <ComponentOf<Tag> First, ComponentOf<Tag>... Rest>
    Group With() {
        Group group;
        for (const EntityId id : storage_.Holders(kKindOf<First>)) {
            if ((storage_.Has(id, kKindOf<Rest>) && ...)) {
                group.emplace_back(storage_, id);
            }
        }
        return group;
    }

    template <ComponentOf<Tag> C>
    int Count() const {
        return static_cast<int>(storage_.Holders(kKindOf<C>).size());
    }

    // The entity with that primary key, or none: `EntityWith<&CardId::value>(12)`. A scan, since
    // no kind has more than a few hundred holders.
    template <auto Field, class Key>
        requires HasPrimaryKeys<ComponentWith<Field>>
    Entity EntityWith(const Key& key) {
        for (const EntityId id : storage_.Holders(kKindOf<ComponentWith<Field>>)) {
            if (storage_.template ValueAt<ComponentWith<Field>>(id.slot).*Field == key) {
                return {storage_, id};
            }
        }
        return {};
    }

    template <auto Field, class Key>
    Group EntitiesWith(const Key& key) {
        Group group = With<ComponentWith<Field>>();
        std::erase_if(group, [&](Entity entity) {
            return entity.template Get<ComponentWith<Field>>().*Field != key;
        });
        return group;
    }

    // The rest is for unique components. Holder() is none when nobody has C and throws when
    // several do.
    template <UniqueOf<Tag> C>
    Entity Holder() {
        const auto holders = storage_.Holders(kKindOf<C>);
        Entity::template Require<C>(holders.size() <= 1, "several entities have it");
        return holders.empty() ? Entity{} : Entity{storage_, holders.front()};
    }

    template <UniqueOf<Tag> C>
    bool Has() const {
        return Count<C>() > 0;
    }

    template <UniqueOf<Tag> C>
    const C& Get() {
        return Holder<C>().template Get<C>();
    }

    template <UniqueOf<Tag> C>
    const C* Find() {
        return Holder<C>().template Find<C>();
    }

    template <UniqueOf<Tag> C, class... Fields>
    Entity Set(Fields&&... fields) {
        if (Has<C>()) {
            storage_.FailSecondUnique(kKindOf<C>);
        }
        return Create<C>(std::forward<Fields>(fields)...);
    }

    template <UniqueOf<Tag> C, class... Fields>
    Entity Replace(Fields&&... fields) {
        const Entity holder = Holder<C>();
        return (holder ? holder : Create()).template Replace<C>(std::forward<Fields>(fields)...);
    }

    // Returns the holder. A flag that is set already is no change.
    template <UniqueOf<Tag> C>
        requires FlagOf<C, Tag>
    Entity Raise() {
        return Has<C>() ? Holder<C>() : Create<C>();
    }

    // Destroys the holders, if any, with all else they carry. What sits on a shared entity is
    // cleared through that entity instead.
    template <UniqueOf<Tag>... Cs>
    void Clear() {
        (Holder<Cs>().Destroy(), ...);
    }

    template <UniqueOf<Tag> C>
    void SetFlag(bool set) {
        if (set) {
            Raise<C>();
        } else {
            Clear<C>();
        }
    }

    // Listens until the owner ends or the world is reset; nothing earlier is replayed. The
    // callback takes (), (entity), (component) or (entity, component).
    template <ComponentOf<Tag> C, class Callback>
    Subscription OnAny(const Lifetime& owner, Callback callback) {
        static_assert(C::Is(Trait::AnyAdded), "declare the component with AnyAdded");
        return Listen<C>(Change::Added, owner, std::move(callback));
    }

    // As OnAny, and first called back at once with what the world holds now, if anything: for a
    // view that may be made long after the component was set.
    template <UniqueOf<Tag> C, class Callback>
    Subscription Follow(const Lifetime& owner, Callback callback) {
        auto now = Entity::template Adapt<C>(storage_, callback);
        Subscription subscription = OnAny<C>(owner, std::move(callback));
        const auto holders = storage_.Holders(kKindOf<C>);
        if (holders.size() == 1) {
            now(holders.front());
        }
        return subscription;
    }

    template <ComponentOf<Tag> C, class Callback>
    Subscription OnAnyRemoved(const Lifetime& owner, Callback callback) {
        static_assert(C::Is(Trait::AnyRemoved), "declare the component with AnyRemoved");
        return Listen<C>(Change::Removed, owner, std::move(callback));
    }

private:
    template <class C, class Callback>
    Subscription Listen(Change change, const Lifetime& owner, Callback callback) {
        return storage_.AnyListeners(kKindOf<C>, change)
            .Subscribe(owner, Entity::template Adapt<C>(storage_, std::move(callback)));
    }

    Storage storage_{Tag::kName, KindsOf<Tag>()};
};

}  // namespace zidu::ecs
