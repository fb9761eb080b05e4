#pragma once

#include "platform/ui/view.h"

namespace zidu {

// The place of the table's page in the main scene, which builds the page from its file when the
// rules first reach a seat or a pile: as a match is found, an offline one begins or one is resumed.
// Until then the page's types are not loaded. The page is kept once built, and stands in the
// place's stead among the scene's items. Each time it has come in over the menus, the program's
// read-only pages are given back.
class TablePlace : public View {
    Q_OBJECT
    QML_ELEMENT

    // A file in a QML module, as in "Zidu/App/hosted/HostedTable.qml".
    ZIDU_PROPERTY(QString, source)
    // What the page is given as it is made: the objects of the scene that it needs.
    ZIDU_PROPERTY(QVariantMap, properties)

protected:
    void OnCreate() override;

private:
    void Build();
};

}  // namespace zidu
