/*
 * Declares the service that owns the persistent timers' id texts and remembers when the
 * application was paused.
 */
#pragma once

#include <optional>
#include <set>

#include "economy/timers/gf_timer_builder.h"
#include "shell/dovrek_app.h"
#include "shell/services/time_service.h"

namespace zidu {

class GfTimeService final : public Registered<IGFTimeService>, private WorldAccess, private Owner {
public:
    GfTimeService();

    static UtcTime CurrentDateTime() { return Engine::Current().clock.UtcNow(); }
    // In whole Unix seconds.
    static std::int64_t CurrentTime();

    GfTimerBuilder GetTimer(std::string_view timerId, double duration, bool isDescending) override;
    bool HasTimer(std::string_view timerId) override;
    void DestroyTimer(std::string_view timerId) override;

private:
    // Builds the entity from a start time, whether fresh or saved; the value follows from the time
    // passed since then.
    FoundationEntity CreateTimer(std::string_view timerId, std::int64_t startTime, double duration,
                                 bool ascending);
    void CatchUp();

    // The texts that the timers' ids refer to.
    std::set<std::string> ids_;
    // Set on application pause and emptied by CatchUp(), so one pause is counted once.
    std::optional<UtcTime> pausedAt_;
};

}  // namespace zidu
