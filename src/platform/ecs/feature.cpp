/*
 * Runs a flat list of systems one step at a time, in the order in which they were added. The steps
 * stored with an entry decide whether Execute and Cleanup reach its runner, and LogFailure wraps
 * each call to a runner.
 */
#include "platform/ecs/feature.h"

#include <iterator>

namespace zidu::ecs {

Feature& Feature::Add(Feature child) {
    // The runners themselves stay where they are on the heap, so the collector pointers in the
    // steps remain good.
    std::move(child.entries_.begin(), child.entries_.end(), std::back_inserter(entries_));
    return *this;
}

Feature& Feature::Add(std::string_view name, std::unique_ptr<Runner> runner, Steps steps) {
    entries_.push_back({steps, std::move(runner), name});
    return *this;
}

void Feature::Initialize() {
    for (const Entry& entry : entries_) {
        LogFailure(entry.name, [&] { entry.runner->Initialize(); });
    }
}

void Feature::Execute() {
    for (const Entry& entry : entries_) {
        const Steps& steps = entry.steps;
        // Tested at the entry's own turn, so a change made by an earlier system can wake a later
        // one in the same pass.
        if (steps.collector != nullptr ? !steps.collector->IsEmpty() : steps.executes) {
            LogFailure(entry.name, [&] { entry.runner->Execute(); });
        }
    }
}

void Feature::Cleanup() {
    for (const Entry& entry : entries_) {
        if (entry.steps.cleansUp) {
            LogFailure(entry.name, [&] { entry.runner->Cleanup(); });
        }
    }
}

void Feature::SetReactiveSystemsActive(bool active) {
    for (const Entry& entry : entries_) {
        if (entry.steps.collector != nullptr) {
            entry.steps.collector->SetActive(active);
        }
    }
}

std::vector<std::string_view> Feature::SystemNames() const {
    std::vector<std::string_view> names;
    names.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        names.push_back(entry.name);
    }
    return names;
}

}  // namespace zidu::ecs
