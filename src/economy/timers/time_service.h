/*
 * Declares the economy's timer service, which hands out builders for timers by id and owns the
 * texts behind those ids.
 */
#pragma once

#include <optional>
#include <set>

#include "economy/timers/timer_builder.h"
#include "shell/services/time_service.h"
#include "shell/zidu_app.h"

namespace zidu {

class EconomyTimeService final : public Registered<ITimeService>,
                                 private WorldAccess,
                                 private Owner {
public:
    EconomyTimeService();

    // The engine's clock is the one source of time for starting, restoring and catching up, so the
    // three agree.
    static UtcTime CurrentDateTime() { return Engine::Current().clock.UtcNow(); }
    // In whole Unix seconds.
    static std::int64_t CurrentTime();

    EconomyTimerBuilder GetTimer(std::string_view timerId, double duration,
                                 bool isDescending) override;
    bool HasTimer(std::string_view timerId) override;
    void DestroyTimer(std::string_view timerId) override;

private:
    // Leaves the save file alone; GetTimer() writes the keys for a new timer.
    FoundationEntity CreateTimer(std::string_view timerId, std::int64_t startTime, double duration,
                                 bool ascending);
    void CatchUp();

    // The texts that the timers' ids refer to.
    std::set<std::string> ids_;
    // Empty unless an application pause is waiting to be caught up with.
    std::optional<UtcTime> pausedAt_;
};

}  // namespace zidu
