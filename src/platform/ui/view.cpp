/*
 * Gives scene items their engine, guarded creation and start steps and deferred deletion, and
 * makes such items from QML components.
 */
#include "platform/ui/view.h"

#include <QQmlContext>

#include "platform/ui/stage.h"

namespace zidu {

void View::Destroy() {
    CancelAll();
    setVisible(false);
    deleteLater();
}

void View::classBegin() {
    QQuickItem::classBegin();
    engine_ = &Stage::Of(*this).engine();
}

void View::componentComplete() {
    QQuickItem::componentComplete();
    Guard([this] {
        OnCreate();
        Stage::instance().ScheduleStart(*this, [this] { OnStart(); });
    });
}

QQuickItem* InstantiateItem(QQmlComponent& itemTemplate, QQuickItem& parent,
                            const QVariantMap& properties, QQmlContext* context) {
    // The component's own creation context wins over the caller's, which serves only a component
    // that has none.
    if (itemTemplate.creationContext() != nullptr) {
        context = itemTemplate.creationContext();
    }
    auto* item = qobject_cast<QQuickItem*>(itemTemplate.beginCreate(
        context != nullptr ? context : itemTemplate.engine()->rootContext()));
    if (item == nullptr) {
        throw std::runtime_error("Cannot create an item: " +
                                 itemTemplate.errorString().toStdString());
    }
    // One parent owns the object, the other places it on screen. Both, and the initial properties,
    // are set before completeCreate(), so the item's componentComplete() already finds them.
    item->setParent(&parent);
    item->setParentItem(&parent);
    itemTemplate.setInitialProperties(item, properties);
    itemTemplate.completeCreate();
    return item;
}

}  // namespace zidu
