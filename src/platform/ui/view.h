#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include "platform/engine/owner.h"
#include "platform/ui/guard.h"
#include "platform/ui/property.h"

namespace zidu {

// The behaviour of a piece of a scene; the .qml file that instantiates it is its layout. A view
// exists and listens while hidden. Hold one by QPointer, which reads as empty once it is gone.
class View : public QQuickItem, public Owner {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Known from classBegin() on, not in the constructor.
    Engine& engine() const { return *engine_; }

    // Takes the view off the screen and ends what it began; the object goes after this frame.
    void Destroy();

protected:
    // Runs once the view's properties are bound. Subscribe here.
    virtual void OnCreate() {}
    // Runs after the creation step of every object made with it, before its first frame.
    virtual void OnStart() {}

    // The body of every Q_INVOKABLE and event handler goes through this.
    template <class Step>
    auto Guard(Step&& step) const {
        return zidu::Guard(engine(), *this, std::forward<Step>(step));
    }

    void classBegin() override;
    void componentComplete() override;

private:
    Engine* engine_ = nullptr;
};

// Makes a child of `parent` from a Component of the scene. One that was not made in QML looks its
// names up in `context`, or else in the engine's root. Throws when that fails.
QQuickItem* InstantiateItem(QQmlComponent& itemTemplate, QQuickItem& parent,
                            const QVariantMap& properties, QQmlContext* context = nullptr);

template <class T>
T& Instantiate(QQmlComponent& itemTemplate, QQuickItem& parent, const QVariantMap& properties = {},
               QQmlContext* context = nullptr) {
    return dynamic_cast<T&>(*InstantiateItem(itemTemplate, parent, properties, context));
}

}  // namespace zidu
