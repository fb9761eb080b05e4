/*
 * Builds the systems that tell listeners about component changes and the one that ends one-frame
 * components. An event system's collector gathers entities whose component changed, and Execute
 * later raises the event for those whose state still fits. The clean-up system picks its kinds
 * once, when made, and empties them at each Cleanup. Both keep a reference to the storage, which
 * must outlive the features.
 */
#include "platform/ecs/generated_systems.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace zidu::ecs {
namespace {

bool Declares(const Kind& kind, Trait trait) {
    return std::find(kind.traits.begin(), kind.traits.end(), trait) != kind.traits.end();
}

// False sorts before true, so late kinds follow all others and the lowered name decides within
// each half. Ids 0 "Zoom", 1 "alpha" and 2 "Beam", the last with late events, come out as 1, 0, 2.
std::vector<KindId> InEventOrder(std::span<const Kind> kinds) {
    // Each kind's place is worked out once, not at every comparison of the sort.
    std::vector<std::pair<bool, std::string>> places;
    places.reserve(kinds.size());
    for (const Kind& kind : kinds) {
        std::string name(kind.name);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char letter) { return std::tolower(letter); });
        places.emplace_back(Declares(kind, Trait::LateEvents), std::move(name));
    }
    std::vector<KindId> ids(kinds.size());
    std::iota(ids.begin(), ids.end(), KindId{0});
    std::sort(ids.begin(), ids.end(), [&](KindId a, KindId b) { return places[a] < places[b]; });
    return ids;
}

class EventSystem final : public Runner {
public:
    EventSystem(Storage& storage, KindId kind, Trait event)
        : storage_(storage),
          kind_(kind),
          change_(event == Trait::AnyAdded || event == Trait::SelfAdded ? Change::Added
                                                                        : Change::Removed),
          any_(event == Trait::AnyAdded || event == Trait::AnyRemoved) {
        collector_.Watch(kind_, change_);
    }

    Collector& collector() { return collector_; }

    void Execute() override {
        for (const EntityId id : collector_.Take()) {
            // Skips a change that was undone since: an addition whose kind is gone again, or a
            // removal whose kind is back. A destroyed entity no longer counts as a holder, so its
            // removal passes, but only the any-listeners hear it, as self listeners are found for
            // living entities only.
            if (storage_.Has(id, kind_) != (change_ == Change::Added)) {
                continue;
            }
            if (auto* listeners = any_ ? &storage_.AnyListeners(kind_, change_)
                                       : storage_.FindSelfListeners(id, kind_, change_)) {
                listeners->Raise(id);
            }
        }
    }

private:
    Storage& storage_;
    Collector collector_{storage_};
    KindId kind_;
    Change change_;
    bool any_;
};

class CleanupSystem final : public Runner {
public:
    explicit CleanupSystem(Storage& storage) : storage_(storage) {
        for (const KindId id : InEventOrder(storage.kinds())) {
            // A kind that declares both traits lands in the destroy list alone.
            if (Declares(storage.kinds()[id], Trait::DestroyAtCleanup)) {
                destroyed_.push_back(id);
            } else if (Declares(storage.kinds()[id], Trait::RemoveAtCleanup)) {
                removed_.push_back(id);
            }
        }
    }

    void Cleanup() override {
        for (const KindId kind : destroyed_) {
            // Looks up the first holder afresh each time, because destroying it shortens the list
            // being read.
            while (!storage_.Holders(kind).empty()) {
                storage_.Destroy(storage_.Holders(kind).front());
            }
        }
        for (const KindId kind : removed_) {
            while (!storage_.Holders(kind).empty()) {
                storage_.Detach(storage_.Holders(kind).front(), kind);
            }
        }
    }

private:
    Storage& storage_;
    std::vector<KindId> destroyed_;
    std::vector<KindId> removed_;
};

}  // namespace

Feature EventSystems(Storage& storage) {
    Feature feature;
    for (const KindId id : InEventOrder(storage.kinds())) {
        const Kind& kind = storage.kinds()[id];
        for (const Trait trait : kind.traits) {
            // Relies on the event traits forming one unbroken run in Trait.
            if (trait >= Trait::AnyAdded && trait <= Trait::SelfRemoved) {
                auto system = std::make_unique<EventSystem>(storage, id, trait);
                // Taken before the pointer is moved away; the system itself stays put, so the
                // reference holds.
                Collector& collector = system->collector();
                feature.Add(kind.name, std::move(system), {.collector = &collector});
            }
        }
    }
    return feature;
}

Feature CleanupSystems(Storage& storage) {
    Feature feature;
    feature.Add("Clean-up", std::make_unique<CleanupSystem>(storage), {.cleansUp = true});
    return feature;
}

}  // namespace zidu::ecs
