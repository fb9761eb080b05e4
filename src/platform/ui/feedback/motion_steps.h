#pragma once

#include <QPointer>
#include <QQuickItem>
#include <limits>

#include "platform/ui/feedback/feedback_step.h"

namespace zidu {

// A step that acts on an item. Without one, or once it is destroyed, the step only takes its time.
class ItemStep : public FeedbackStep {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* target READ target WRITE set_target)

public:
    QQuickItem* target() const { return target_; }
    void set_target(QQuickItem* target) { target_ = target; }

private:
    QPointer<QQuickItem> target_;
};

// An item step that is aimed at a second item.
class AimedStep : public ItemStep {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* destination READ destination WRITE set_destination)

public:
    QQuickItem* destination() const { return destination_; }
    void set_destination(QQuickItem* destination) { destination_ = destination; }

private:
    QPointer<QQuickItem> destination_;
};

// Takes the target's number called `member` from one value to another.
class TweenStep : public ItemStep {
    Q_OBJECT
    QML_ELEMENT

public:
    // In the order of Ease.
    enum Curve { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };
    Q_ENUM(Curve)

    ZIDU_PROPERTY(QString, member)
    // Left unset, it is the value that the target has when the step begins.
    ZIDU_PROPERTY(double, from, std::numeric_limits<double>::quiet_NaN())
    ZIDU_PROPERTY(double, to)
    ZIDU_PROPERTY(Curve, ease, OutQuad)
    // Reaches `to` half-way, and comes back.
    ZIDU_PROPERTY(bool, punch)

public:
    explicit TweenStep(const QString& member = {});
    void Begin(bool reverse) override;
    void Apply(double progress) override;

private:
    QByteArray name_;
    double start_ = 0;
};

class ScaleStep : public TweenStep {
    Q_OBJECT
    QML_ELEMENT

public:
    ScaleStep() : TweenStep("scale") {}
};

class RotateStep : public TweenStep {
    Q_OBJECT
    QML_ELEMENT

public:
    RotateStep() : TweenStep("rotation") {}
};

class FadeStep : public TweenStep {
    Q_OBJECT
    QML_ELEMENT

public:
    FadeStep() : TweenStep("opacity") {}
};

// Counts the target's `value`, as that of a Counter or a ProgressBar.
class CountStep : public TweenStep {
    Q_OBJECT
    QML_ELEMENT

public:
    CountStep() : TweenStep("value") {}
};

// Moves the target until its centre is on that of the destination, or else its corner at `to`.
class MoveStep : public AimedStep {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QPointF, to)
    // How far from the straight line the path is, half-way.
    ZIDU_PROPERTY(QPointF, bend)
    ZIDU_PROPERTY(zidu::TweenStep::Curve, ease, TweenStep::OutQuad)

public:
    MoveStep();
    void Begin(bool reverse) override;
    void Apply(double progress) override;

private:
    QPointF start_;
};

// Makes the target a child of the destination, leaving it where it is on screen.
class ReparentStep : public AimedStep {
    Q_OBJECT
    QML_ELEMENT

public:
    void Begin(bool reverse) override;
};

// Shows or hides the target; in reverse it does the opposite.
class SwitchStep : public ItemStep {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, visible, true)

public:
    void Begin(bool reverse) override;
};

}  // namespace zidu
