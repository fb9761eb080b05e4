#pragma once

#include <QPointer>

#include "platform/ui/view.h"

namespace zidu {

// A place in a scene for a layer that no navigation shows, as a full-screen ad: its page is built
// from `source`, a file in a QML module, while `active` holds, and let go as soon as it does not,
// so that neither its types nor its objects are made for a run that never shows it. What says when
// it shows must hear the world while the page is not built: it stays in the scene and is handed to
// the page in `properties`. The page stands beside the host, in its place among the scene's items,
// so that it is drawn in the same order as it would be there.
class LayerHost : public View {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, active)
    // As in "Zidu/Monetisation/ads/HouseAd.qml".
    ZIDU_PROPERTY(QString, source)
    ZIDU_PROPERTY(QVariantMap, properties)

protected:
    void OnStart() override;

private:
    void Follow();

    QQmlComponent* page_ = nullptr;
    QPointer<QQuickItem> built_;
};

}  // namespace zidu
