#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/engine/clock.h"

namespace zidu {

struct Job;

// A coroutine on the frame loop. It does nothing until it is awaited or handed to Owner::Run.
//
// Write tasks as functions that take their arguments by value. A lambda's captures and a
// reference parameter do not live in the coroutine, and are gone after its first co_await.
class [[nodiscard]] Task {
public:
    struct promise_type {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return ResumeCaller{}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Job* job = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Task() {
        if (handle_) {
            handle_.destroy();
        }
    }

    bool await_ready() const { return !handle_; }
    Handle await_suspend(Handle caller) const {
        handle_.promise().job = caller.promise().job;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) {
            std::rethrow_exception(handle_.promise().error);
        }
    }

private:
    friend class Scheduler;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle self) const noexcept {
            return self.promise().caller;
        }
    };

    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// Resumes in the first later frame in which `span` of frame time has passed.
struct [[nodiscard]] Delay : std::suspend_always {
    explicit Delay(Seconds duration) : span(duration) {}
    void await_suspend(Task::Handle task) const;
    Seconds span;
};

inline Delay NextFrame() { return Delay(Seconds::zero()); }

// Goes on at once when the condition holds; otherwise tests it once a frame.
struct [[nodiscard]] Until : std::suspend_always {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Task::Handle task);
    std::function<bool()> condition;
};

}  // namespace zidu
