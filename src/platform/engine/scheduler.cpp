/*
 * Advances coroutines and timed updates once a frame, from one queue ordered by ticket. Every wait
 * goes through Wait, which stamps the job with a new ticket, the frame and the start time; Update
 * sorts if needed, advances the jobs, then destroys the ended ones. A co_await of Delay or Until
 * stores the coroutine's handle in its Job, where Resume picks it up.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace zidu {
namespace {

// Six frames of 1/60 s must count as 0.1 s whatever the rounding of their sum.
constexpr Seconds kTolerance = 1us;

}  // namespace

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto job = job_.lock()) {
        job->onComplete = std::move(callback);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto job = job_.lock()) {
        job->ease = ease;
    }
    return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
    if (const auto job = job_.lock()) {
        // Until the later start, elapsed is negative in Advance, which then neither updates nor
        // completes. Repeated delays add up.
        job->begins += delay;
    }
    return *this;
}

bool Tween::IsActive() const {
    const auto job = job_.lock();
    return job && job->IsActive();
}

void Tween::Stop() const {
    if (const auto job = job_.lock()) {
        job->ended = true;
    }
}

void Delay::await_suspend(Task::Handle task) const {
    Job& job = *task.promise().job;
    // With nested tasks this is the innermost one, so Resume continues there and not at job.task.
    job.waiting = task;
    job.scheduler->Wait(job, span);
}

void Until::await_suspend(Task::Handle task) {
    NextFrame().await_suspend(task);
    task.promise().job->condition = std::move(condition);
}

Tween Scheduler::Run(Lifetime::Token owner, Task task) {
    if (!task.handle_) {
        return {};
    }
    const auto job = Enqueue(std::move(owner), {});
    task.handle_.promise().job = job.get();
    // Taken before the move below, which empties task.handle_.
    job->waiting = task.handle_;
    job->task = std::move(task);
    LogFailure("Task", [&] { Resume(*job); });
    return Tween(job);
}

Tween Scheduler::Animate(Lifetime::Token owner, Seconds span,
                         std::function<void(double)> onUpdate) {
    const auto job = Enqueue(std::move(owner), span);
    job->onUpdate = std::move(onUpdate);
    return Tween(job);
}

void Scheduler::Update() {
    if (std::exchange(outOfOrder_, false)) {
        std::sort(jobs_.begin(), jobs_.end(),
                  [](const auto& a, const auto& b) { return a->ticket < b->ticket; });
    }
    for (size_t i = 0, count = jobs_.size(); i < count; ++i) {
        Job& job = *jobs_[i];
        if (!job.IsActive() || job.beganInFrame == clock_.Frame()) {
            continue;
        }
        try {
            Advance(job);
        } catch (const std::exception& error) {
            job.ended = true;
            Log::Error("Task: {}", error.what());
        }
    }
    // By index, since the destructor of a task's local may begin another job.
    for (size_t i = 0; i < jobs_.size(); ++i) {
        if (!jobs_[i]->IsActive()) {
            // The job dies at the end of this block, when its slot is already null and jobs_ may
            // grow.
            const auto ended = std::move(jobs_[i]);
        }
    }
    std::erase(jobs_, nullptr);
}

void Scheduler::CancelAll() { const auto ended = std::exchange(jobs_, {}); }

std::shared_ptr<Job> Scheduler::Enqueue(Lifetime::Token owner, Seconds span) {
    auto job = jobs_.emplace_back(std::make_shared<Job>());
    job->scheduler = this;
    job->owner = std::move(owner);
    Wait(*job, span);
    return job;
}

void Scheduler::Wait(Job& job, Seconds span) {
    job.ticket = nextTicket_++;
    job.beganInFrame = clock_.Frame();
    job.begins = clock_.Now();
    job.span = span;
    // A job that waits again from the middle breaks the order: tickets 1, 2, 3 become 4, 2, 3. The
    // last job keeps it.
    outOfOrder_ |= jobs_.back().get() != &job;
}

void Scheduler::Advance(Job& job) {
    const Seconds elapsed = clock_.Now() - job.begins;
    const bool due = elapsed + kTolerance >= job.span;
    if (job.onUpdate && (due || elapsed > Seconds::zero())) {
        // Passing exactly 1 when due ends on the final value and keeps a zero span out of the
        // division.
        job.onUpdate(Eased(job.ease, due ? 1 : elapsed / job.span));
    }
    // onUpdate may have stopped the job. A condition that fails leaves it due, to be tested again
    // next frame.
    if (!due || !job.IsActive() || (job.condition && !job.condition())) {
        return;
    }
    if (job.waiting) {
        Resume(job);
        return;
    }
    job.ended = true;
    if (job.onComplete) {
        job.onComplete();
    }
}

void Scheduler::Resume(Job& job) {
    job.condition = nullptr;
    // Emptied before resuming, since the coroutine may store its next handle here.
    std::exchange(job.waiting, {}).resume();
    if (job.task.handle_.done()) {
        // Read before `ended` is set, which would make it false.
        const bool completed = job.IsActive();
        job.ended = true;
        // Rethrows what the task threw, so onComplete is skipped.
        job.task.await_resume();
        if (completed && job.onComplete) {
            job.onComplete();
        }
    }
}

}  // namespace zidu
