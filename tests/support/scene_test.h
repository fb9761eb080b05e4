#pragma once

#include <QQmlComponent>

#include "platform/ui/stage.h"
#include "platform/ui/view.h"
#include "support/game_test.h"

namespace zidu {

// A running game with a piece of QML of the test's own laid over it.
class SceneTest : public GameTest {
protected:
    // `children` are those of an item that fills the frame.
    void Load(const QByteArray& children) {
        player.Launch();
        QQuickItem& menu = player.Item("MainMenu");
        QQmlComponent component(qmlEngine(&menu));
        component.setData(
            "import QtQuick; import Zidu.Economy; import Zidu.Platform; import Zidu.Shell\n"
            "Item { id: scene; anchors.fill: parent; z: 1000\n" +
                children + "}",
            QUrl("qrc:/test.qml"));
        scene = &Instantiate<QQuickItem>(component, Stage::instance().canvas());
        simulation.Step();
    }

    // Visible or not.
    template <class T = QQuickItem>
    T& Named(const QString& name) {
        if (T* found = scene->findChild<T*>(name)) {
            return *found;
        }
        throw std::runtime_error("Nothing is named " + name.toStdString());
    }

    QQuickItem* scene = nullptr;
};

}  // namespace zidu
