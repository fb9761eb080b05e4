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

QQuickItem* InstantiateItem(QQmlComponent& prefab, QQuickItem& parent,
                            const QVariantMap& properties) {
    QQmlContext* context = prefab.creationContext();
    auto* item = qobject_cast<QQuickItem*>(
        prefab.beginCreate(context != nullptr ? context : prefab.engine()->rootContext()));
    if (item == nullptr) {
        throw std::runtime_error("Cannot create an item: " + prefab.errorString().toStdString());
    }
    item->setParent(&parent);
    item->setParentItem(&parent);
    prefab.setInitialProperties(item, properties);
    prefab.completeCreate();
    return item;
}

}  // namespace zidu
