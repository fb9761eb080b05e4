#pragma once

#include <utility>

#include "platform/ecs/storage.h"

namespace zidu::ecs {

template <class Tag>
class World;

// A checked handle, cheap to copy. Once its entity is destroyed it is false and has nothing;
// reading a missing component, or writing to a destroyed entity, throws.
template <class Tag>
class Entity {
public:
    Entity() = default;
    Entity(Storage& storage, EntityId id) : storage_(&storage), id_(id) {}

    explicit operator bool() const { return storage_ != nullptr && storage_->IsAlive(id_); }
    bool operator==(const Entity&) const = default;

    // Whether it has all of them.
    template <ComponentOf<Tag>... Cs>
    bool Has() const {
        return storage_ != nullptr && (storage_->Has(id_, kKindOf<Cs>) && ...);
    }

    // The reference follows later changes of the component: copy what must stay as it is.
    template <ComponentOf<Tag> C>
    const C& Get() const {
        Require<C>(Has<C>(), "the entity does not have it");
        return storage_->template ValueAt<C>(id_.slot);
    }

    template <ComponentOf<Tag> C>
    const C* Find() const {
        return Has<C>() ? &Get<C>() : nullptr;
    }

    // Takes the component's fields in their declared order.
    template <ComponentOf<Tag> C, class... Fields>
    Entity Add(Fields&&... fields) const {
        Require<C>(!Has<C>(), "the entity has it already");
        return Replace<C>(std::forward<Fields>(fields)...);
    }

    // Counts as an add, also with equal values.
    template <ComponentOf<Tag> C, class... Fields>
    Entity Replace(Fields&&... fields) const {
        Require<C>(static_cast<bool>(*this), "the entity is destroyed");
        if constexpr (!std::is_empty_v<C>) {
            C value{{}, std::forward<Fields>(fields)...};
            if constexpr (HasPrimaryKeys<C>) {
                std::apply([&](auto... keys) { (RequireFreeKey(value, keys), ...); },
                           C::kPrimaryKeys);
            }
            storage_->template ValueAt<C>(id_.slot) = std::move(value);
        }
        storage_->Attach(id_, kKindOf<C>);
        return *this;
    }

    template <ComponentOf<Tag> C>
    Entity Remove() const {
        Require<C>(Has<C>(), "the entity does not have it");
        return Clear<C>();
    }

    // Sets flags. One that is set already is no change.
    template <FlagOf<Tag>... Cs>
    Entity Raise() const {
        ((Has<Cs>() ? *this : Replace<Cs>()), ...);
        return *this;
    }

    // Removes those of the flags or components that it has.
    template <ComponentOf<Tag>... Cs>
    Entity Clear() const {
        ((Has<Cs>() ? storage_->Detach(id_, kKindOf<Cs>) : void()), ...);
        return *this;
    }

    template <FlagOf<Tag> C>
    Entity SetFlag(bool set) const {
        return set ? Raise<C>() : Clear<C>();
    }

    void Destroy() const {
        if (storage_ != nullptr) {
            storage_->Destroy(id_);
        }
    }

    // Listens until the owner or the entity ends. The callback takes (), (entity), (component) or
    // (entity, component).
    template <ComponentOf<Tag> C, class Callback>
    Subscription On(const Lifetime& owner, Callback callback) const {
        static_assert(C::Is(Trait::SelfAdded), "declare the component with SelfAdded");
        return Listen<C>(Change::Added, owner, std::move(callback));
    }

    template <ComponentOf<Tag> C, class Callback>
    Subscription OnRemoved(const Lifetime& owner, Callback callback) const {
        static_assert(C::Is(Trait::SelfRemoved), "declare the component with SelfRemoved");
        return Listen<C>(Change::Removed, owner, std::move(callback));
    }

private:
    friend class World<Tag>;

    template <class C>
    static void Require(bool condition, std::string_view problem) {
        if (!condition) {
            ThrowMisuse(Tag::kName, TypeName<C>(), problem);
        }
    }

    template <class C, class Field>
    void RequireFreeKey(const C& value, Field key) const {
        for (const EntityId other : storage_->Holders(kKindOf<C>)) {
            Require<C>(other == id_ || storage_->template ValueAt<C>(other.slot).*key != value.*key,
                       "another entity has the same key");
        }
    }

    template <class C, class Callback>
    Subscription Listen(Change change, const Lifetime& owner, Callback callback) const {
        Require<C>(static_cast<bool>(*this), "the entity is destroyed");
        return storage_->SelfListeners(id_, kKindOf<C>, change)
            .Subscribe(owner, Adapt<C>(*storage_, std::move(callback)));
    }

    template <class C, class Callback>
    static auto Adapt(Storage& storage, Callback callback) {
        return [&storage, callback = std::move(callback)](EntityId id) mutable {
            const Entity entity(storage, id);
            if constexpr (std::is_invocable_v<Callback&>) {
                callback();
            } else if constexpr (std::is_invocable_v<Callback&, Entity>) {
                callback(entity);
            } else if (const C* value = entity.template Find<C>()) {
                // An earlier listener may have taken the component away.
                if constexpr (std::is_invocable_v<Callback&, const C&>) {
                    callback(*value);
                } else {
                    callback(entity, *value);
                }
            }
        };
    }

    Storage* storage_ = nullptr;
    EntityId id_;
};

}  // namespace zidu::ecs
