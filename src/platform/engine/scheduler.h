#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/ease.h"
#include "platform/engine/lifetime.h"
#include "platform/engine/task.h"

namespace zidu {

class Scheduler;

// A task, delayed call or tween in progress. Only the scheduler and its handles look inside.
struct Job {
    Scheduler* scheduler = nullptr;
    Lifetime::Token owner;
    bool ended = false;

    std::uint64_t ticket = 0;  // its place in the queue; a task takes a new one at each wait
    std::uint64_t beganInFrame = 0;
    Seconds begins{};
    Seconds span{};
    std::function<bool()> condition;

    Ease ease = Ease::OutQuad;
    std::function<void(double)> onUpdate;
    std::function<void()> onComplete;

    Task task;
    std::coroutine_handle<> waiting;

    bool IsActive() const { return !ended && !owner.expired(); }
};

// The handle of a tween, delayed call or task. It reads as inactive once that has ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    Tween OnComplete(std::function<void()> callback) const;
    Tween SetEase(Ease ease) const;
    Tween SetDelay(Seconds delay) const;

    bool IsActive() const;
    // Leaves the target where it is and runs no completion.
    void Stop() const;

    // Goes on when it has completed or was stopped.
    Until operator co_await() const {
        return Until([self = *this] { return !self.IsActive(); });
    }

private:
    std::weak_ptr<Job> job_;
};

// Runs everything that takes frame time. Jobs that fall due in one frame run in the order in which
// they began to wait, and never in the frame in which they did.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    Tween Run(Lifetime::Token owner, Task task);
    Tween Animate(Lifetime::Token owner, Seconds span, std::function<void(double)> onUpdate);

    void Update();
    void CancelAll();

private:
    friend struct Delay;
    friend struct Until;

    std::shared_ptr<Job> Enqueue(Lifetime::Token owner, Seconds span);
    void Wait(Job& job, Seconds span);
    void Advance(Job& job);
    static void Resume(Job& job);

    const Clock& clock_;
    std::vector<std::shared_ptr<Job>> jobs_;
    std::uint64_t nextTicket_ = 0;
    bool outOfOrder_ = false;
};

}  // namespace zidu
