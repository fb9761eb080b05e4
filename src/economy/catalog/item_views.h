#pragma once

#include "shell/scene_view.h"

namespace zidu {

// Shows the catalog item that `itemKey` names, and follows the key when it changes.
class CatalogItemView : public SceneView {
    Q_OBJECT
    QML_ANONYMOUS
    ZIDU_PROPERTY(QString, itemKey)

protected:
    void OnCreate() override;
    // What is subscribed with `link` ends when the key changes.
    virtual void Init(CoreEntity item, const Owner& link) = 0;

private:
    void Bind();

    Owner link_;
};

class InventoryItemView : public CatalogItemView {
    Q_OBJECT
    QML_ELEMENT
    // A translation id.
    ZIDU_PROPERTY(QString, displayName)
    // Empty for an emote or a phrase.
    ZIDU_PROPERTY(QString, picture)
    ZIDU_PROPERTY(bool, owned)
    ZIDU_PROPERTY(bool, equipped)

protected:
    void Init(CoreEntity item, const Owner& link) override;
};

}  // namespace zidu
