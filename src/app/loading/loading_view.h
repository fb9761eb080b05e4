#pragma once

#include "platform/ui/ui_view.h"

namespace zidu {

class LoadingView : public UiView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(double, progress)  // from 0 to 1
    // Why the game cannot start; empty while all is well.
    ZIDU_PROPERTY(QString, failure)

public:
    Q_INVOKABLE void Quit() {
        Guard([this] { engine().onQuitRequested.Raise(); });
    }
};

}  // namespace zidu
