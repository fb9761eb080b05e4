#pragma once

#include <string>

#include "platform/engine/clock.h"
#include "platform/engine/singleton.h"

namespace zidu {

// The countdown before an ad that is shown with splash: "0:00" to "0:04" over five seconds of
// frame time, gone at 4.9 s, so that the last digit never reads 5.
class AdTimerScript : public Singleton<AdTimerScript> {
public:
    static constexpr Seconds kLength = 5s;
    static constexpr Seconds kShownFor = 4.9s;

    void Show();
    void Tick(Seconds delta);

    bool active() const { return active_; }
    double fill() const { return fill_; }
    const std::string& text() const { return text_; }

private:
    void Set(double fill);

    bool active_ = false;
    Seconds elapsed_{};
    double fill_ = 0;
    std::string text_;
};

// The loading view shown for a second before an ad that is shown with splash.
class AdLoadingScript : public Singleton<AdLoadingScript> {
public:
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace zidu
