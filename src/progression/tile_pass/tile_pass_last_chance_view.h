#pragma once

#include <QVariantList>

#include "shell/scene_view.h"

namespace zidu {

// The offer that follows the end of a season: what it pays, and its purchase.
class TilePassLastChanceView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // Of {icon, text}, in payout order; read from the catalog when the view is made.
    ZIDU_PROPERTY(QVariantList, payouts)
    // In rials, empty while the store lists none.
    ZIDU_PROPERTY(QString, price)

public:
    Q_INVOKABLE void Buy();

protected:
    void OnCreate() override;
};

}  // namespace zidu
