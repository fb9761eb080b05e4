#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/lifetime.h"
#include "platform/engine/log.h"

namespace zidu {

// Lets a listener stop early. Dropping the handle leaves the listener in place.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Lifetime::Token> owner) : owner_(std::move(owner)) {}

    void Cancel() const {
        if (const auto owner = owner_.lock()) {
            owner->reset();
        }
    }
    bool IsActive() const {
        const auto owner = owner_.lock();
        return owner && !owner->expired();
    }

private:
    std::weak_ptr<Lifetime::Token> owner_;
};

// Listeners in the order they subscribed, each ending with its owner. One that subscribes during
// a raise hears the next one.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Subscription Subscribe(const Lifetime& owner, Callback callback) {
        DropEnded();
        const auto& listener =
            listeners_.emplace_back(std::make_shared<Listener>(owner.token(), std::move(callback)));
        return Subscription(std::shared_ptr<Lifetime::Token>(listener, &listener->owner));
    }

    // A listener that throws ends the raise.
    void Raise(Args... args) {
        ForEachListener([&](const Callback& callback) { callback(args...); });
    }

    // A listener that throws is logged, and the others still hear.
    void RaiseLoggingFailures(std::string_view who, Args... args) {
        ForEachListener(
            [&](const Callback& callback) { LogFailure(who, [&] { callback(args...); }); });
    }

    void Clear() {
        for (const auto& listener : listeners_) {
            listener->owner.reset();
        }
        DropEnded();
    }

private:
    struct Listener {
        Listener(Lifetime::Token token, Callback call)
            : owner(std::move(token)), callback(std::move(call)) {}
        Lifetime::Token owner;
        Callback callback;
    };

    struct Raising {
        explicit Raising(int& counter) : depth(counter) { ++depth; }
        ~Raising() { --depth; }
        int& depth;
    };

    template <class Call>
    void ForEachListener(const Call& call) {
        const Raising raising(depth_);
        for (size_t i = 0, count = listeners_.size(); i < count; ++i) {
            if (const Listener& listener = *listeners_[i]; !listener.owner.expired()) {
                call(listener.callback);
            }
        }
    }

    void DropEnded() {
        if (depth_ == 0) {
            std::erase_if(listeners_, [](const auto& each) { return each->owner.expired(); });
        }
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    int depth_ = 0;
};

}  // namespace zidu
