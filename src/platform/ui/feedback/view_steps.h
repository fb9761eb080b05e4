#pragma once

#include <QPointer>

#include "platform/ui/feedback/feedback_step.h"
#include "platform/ui/ui_view.h"
#include "platform/ui/widgets/clip.h"

namespace zidu {

// A step that sets something off, and holds its place in the sequence for a declared time.
class DeclaredStep : public FeedbackStep {
    Q_OBJECT
    QML_ANONYMOUS

public:
    DeclaredStep() { set_duration(0.5); }
};

class ContainerStep : public DeclaredStep {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(zidu::UiView* container MEMBER container)

public:
    void Stop() override;

    QPointer<UiView> container;
};

class ShowViewStep : public ContainerStep {
    Q_OBJECT
    QML_ELEMENT

public:
    void Begin(bool reverse) override;
};

class HideViewStep : public ContainerStep {
    Q_OBJECT
    QML_ELEMENT

public:
    void Begin(bool reverse) override;
};

class SignalStep : public FeedbackStep {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, categoryId)
    ZIDU_PROPERTY(QString, nameId)

public:
    void Begin(bool reverse) override;
};

// Plays an animation of a clip once, from its start, even when it is playing already.
class PlayViewAnimationStep : public DeclaredStep {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zidu::Clip* skeletonGraphic MEMBER skeletonGraphic)
    ZIDU_PROPERTY(QString, animationName)

public:
    void Begin(bool reverse) override;

    QPointer<Clip> skeletonGraphic;
};

}  // namespace zidu
