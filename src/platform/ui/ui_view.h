#pragma once

#include "platform/ui/navigation_graph.h"
#include "platform/ui/view.h"

namespace zidu {

// A container that shows and hides with an animation. With a name it is a view of the navigation
// graph and announces itself. It begins hidden, and takes input only while shown, unless
// `holdsInputWhileHiding` says otherwise.
class UiView : public View {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, category)
    ZIDU_PROPERTY(QString, name)
    ZIDU_PROPERTY(bool, shown)
    // From 0 when hidden to 1 when shown; the layout decides what that looks like.
    ZIDU_PROPERTY(double, presence)
    ZIDU_PROPERTY(double, transitionTime, 0.2)
    // When set, the back button raises backRequested() instead of leaving the view.
    ZIDU_PROPERTY(bool, handlesBack)
    // A shown popup with another popup over it.
    ZIDU_PROPERTY(bool, covered)
    // When set, the view stays enabled until it has hidden, so that its layout can go on taking the
    // taps that would otherwise land beneath it meanwhile. The layout then disables its own
    // controls while it is not `shown`.
    ZIDU_PROPERTY(bool, holdsInputWhileHiding)

public:
    UiView();

    const ViewId& Id() const { return id_; }

    Q_INVOKABLE void Show() { Transition(true, Seconds(transitionTime())); }
    Q_INVOKABLE void Hide() { Transition(false, Seconds(transitionTime())); }
    Q_INVOKABLE void InstantShow() { Transition(true, Seconds::zero()); }
    Q_INVOKABLE void InstantHide() { Transition(false, Seconds::zero()); }

Q_SIGNALS:
    void backRequested();
    void hideFinished();

protected:
    void componentComplete() override;

private:
    void Transition(bool show, Seconds span);
    void Finish();

    ViewId id_;
    Tween transition_;
};

}  // namespace zidu
