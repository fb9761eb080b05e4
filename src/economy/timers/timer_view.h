#pragma once

#include <optional>

#include "shell/components/persistent_timers.h"
#include "shell/scene_view.h"

namespace zidu {

// Follows one persistent timer: the last that it was added to.
class EconomyTimerView : public SceneView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Subscribes, and shows the timer's state at once.
    void InitListeners(FoundationEntity timer);

protected:
    virtual void OnEconomyTimer(double value) = 0;
    virtual void OnEconomyTimerDuration(double /*value*/) {}
    virtual void OnEconomyTimerFinished() {}
    virtual void OnEconomyDestroyed() { link_.CancelAll(); }

private:
    Owner link_;
};

// Writes the timer's whole seconds into `text`.
class TextTimerView : public EconomyTimerView {
    Q_OBJECT
    QML_ELEMENT

public:
    // ZiduUtility::TypeWrite, for QML.
    enum Style { Symbol, Alphabet, SmartTimerFormatter, None };
    Q_ENUM(Style)

    ZIDU_PROPERTY(Style, typeWrite, SmartTimerFormatter)
    ZIDU_PROPERTY(QString, text)

protected:
    void OnEconomyTimer(double value) override;

private:
    std::optional<int> shownSeconds_;
};

}  // namespace zidu
