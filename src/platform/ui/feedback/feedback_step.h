#pragma once

#include <QQmlEngine>

#include "platform/ui/property.h"

namespace zidu {

// One effect of a FeedbackPlayer. Its times are in seconds.
class FeedbackStep : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    ZIDU_PROPERTY(bool, active, true)
    ZIDU_PROPERTY(double, delay)
    ZIDU_PROPERTY(double, duration)

public:
    virtual void Begin(bool /*reverse*/) {}
    // Each frame from Begin() on, with progress from 0 to 1, or from 1 to 0 in reverse.
    virtual void Apply(double /*progress*/) {}
    // The player was stopped before its end.
    virtual void Stop() {}
};

// The steps after it wait until all before it have ended, and then for its own duration.
class HoldStep : public FeedbackStep {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace zidu
