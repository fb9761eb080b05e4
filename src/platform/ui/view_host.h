#pragma once

#include <QPointer>
#include <QQmlComponent>

#include "platform/ui/ui_view.h"

namespace zidu {

// A place in a scene for a named view that is built when the navigation first shows it, not with
// the scene, and let go, pictures and all, once it has stayed hidden for `kLinger`. A view built
// later hears nothing of what happened before it, so only one that reads what it shows as it is
// made, or while it is shown, may be hosted; what must hear the world's events while it is not
// built, as the one that asks for it, belongs in the scene itself. The built view stands beside the
// host, in its place among the scene's items, so that it is drawn in the same order as it would be
// there.
class ViewHost : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "scene")
    // Those of the view it builds, by which the navigation asks for it.
    ZIDU_PROPERTY(QString, category)
    ZIDU_PROPERTY(QString, name)
    ZIDU_PROPERTY(QQmlComponent*, scene, nullptr)
    // Or, in place of a scene, the file of one in a QML module, as in
    // "Zidu/Social/clans/ClanReportPopup.qml": the view's types are then loaded when it is first
    // built, not with the scene that holds the host, which would load them all at start.
    ZIDU_PROPERTY(QString, source)
    // What a view built from `source` is given as it is made: the objects of the scene that it
    // needs, which a file of its own cannot name.
    ZIDU_PROPERTY(QVariantMap, properties)
    // The names of the view's properties that hold what the player chose, not what the world holds,
    // as a screen's chosen tab: a view built anew takes them up as the last one was left.
    ZIDU_PROPERTY(QStringList, kept)
    // The view's own, and false while it is not built.
    ZIDU_PROPERTY(bool, shown)
    // Whether the view is built now: one that asks for it while it is built may leave the asking
    // to the view, which then takes in the news first.
    ZIDU_PROPERTY(bool, built)

public:
    // Long enough that going back and forth between screens builds none of them anew.
    static constexpr Seconds kLinger = 30s;

    const ViewId& Id() const { return id_; }

    // The view, built now if it is not.
    UiView& Build();
    Q_INVOKABLE QQuickItem* view() {
        return Guard([this] { return &Build(); });
    }

protected:
    void componentComplete() override;

private:
    void LetGo();

    ViewId id_;
    QPointer<UiView> view_;
    // The `kept` properties of the view let go.
    QVariantMap left_;
    Tween lingering_;
};

}  // namespace zidu
