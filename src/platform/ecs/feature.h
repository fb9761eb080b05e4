#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ecs/collector.h"
#include "platform/ecs/world.h"

namespace zidu::ecs {

// A system as a feature runs it.
class Runner {
public:
    virtual ~Runner() = default;
    virtual void Initialize() {}
    virtual void Execute() {}
    virtual void Cleanup() {}
};

// Runs a plain struct that has any of Initialize(), Execute() and Cleanup().
template <class S>
class RunnerOf : public Runner {
public:
    template <class... Fields>
    explicit RunnerOf(std::in_place_t, Fields&&... fields)
        : system_{{}, std::forward<Fields>(fields)...} {}

    static constexpr bool kExecutes = requires(S system) { system.Execute(); };
    static constexpr bool kCleansUp = requires(S system) { system.Cleanup(); };

    void Initialize() override {
        if constexpr (requires { system_.Initialize(); }) {
            system_.Initialize();
        }
    }
    void Execute() override {
        if constexpr (kExecutes) {
            system_.Execute();
        }
    }
    void Cleanup() override {
        if constexpr (kCleansUp) {
            system_.Cleanup();
        }
    }

protected:
    S system_;
};

// Runs a reactive system on the collected entities that still match a trigger and pass its
// Filter(entity), if it has one: Execute(Batch) once, or Execute(Entity) for each.
template <class S>
class ReactiveRunnerOf final : public RunnerOf<S> {
public:
    using RunnerOf<S>::RunnerOf;

    Collector& Watch() {
        S::WatchTriggers(collector_);
        return collector_;
    }

    void Execute() override {
        S& system = this->system_;
        batch_.clear();
        for (const EntityId id : collector_.Take()) {
            const typename S::Entity entity(system.world().storage(), id);
            if (S::MatchesTrigger(entity) && Passes(entity)) {
                batch_.push_back(entity);
            }
        }
        if constexpr (requires(typename S::Entity entity) { system.Execute(entity); }) {
            for (const auto entity : batch_) {
                system.Execute(entity);
            }
        } else if (!batch_.empty()) {
            system.Execute(typename S::Batch(batch_));
        }
    }

private:
    bool Passes(typename S::Entity entity) {
        if constexpr (requires { &S::Filter; }) {
            return this->system_.Filter(entity);
        }
        return true;
    }

    Collector collector_{this->system_.world().storage()};
    std::vector<typename S::Entity> batch_;
};

// Systems in running order. Nested features are flattened into one list, so a system with nothing
// collected costs a single test. A system that throws is logged and the frame goes on.
class Feature {
public:
    template <class... Systems>
    static Feature Of() {
        Feature feature;
        feature.Add<Systems...>();
        return feature;
    }

    template <class... Systems>
    Feature& Add() {
        (AddRow<Systems>(TypeName<Systems>()), ...);
        return *this;
    }

    // One row of a table of like systems: its name, which must stay valid, and the struct's fields.
    template <class S, class... Fields>
    Feature& AddRow(std::string_view name, Fields&&... fields) {
        if constexpr (requires { typename S::Batch; }) {
            auto runner = std::make_unique<ReactiveRunnerOf<S>>(std::in_place,
                                                                std::forward<Fields>(fields)...);
            Collector& collector = runner->Watch();
            return Add(name, std::move(runner), {&collector, true, RunnerOf<S>::kCleansUp});
        } else {
            return Add(
                name, std::make_unique<RunnerOf<S>>(std::in_place, std::forward<Fields>(fields)...),
                {nullptr, RunnerOf<S>::kExecutes, RunnerOf<S>::kCleansUp});
        }
    }

    Feature& Add(Feature child);

    struct Steps {
        Collector* collector = nullptr;  // when set, it executes only with something collected
        bool executes = false;
        bool cleansUp = false;
    };
    Feature& Add(std::string_view name, std::unique_ptr<Runner> runner, Steps steps);

    void Initialize();
    void Execute();
    void Cleanup();

    // While off they collect nothing, and what they had collected is dropped.
    void SetReactiveSystemsActive(bool active);

    std::vector<std::string_view> SystemNames() const;

private:
    struct Entry {
        Steps steps;
        std::unique_ptr<Runner> runner;
        std::string_view name;
    };

    std::vector<Entry> entries_;
};

}  // namespace zidu::ecs
