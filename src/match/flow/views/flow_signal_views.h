#pragma once

#include "shell/scene_view.h"

// Views that turn a request in a world into the signal that opens their screen.
namespace zidu {

class MainMenuView : public SceneView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
};

class NoInternetView : public SceneView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
};

class ComingSoonView : public SceneView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
};

class ReconnectView : public SceneView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
};

class ConnectionLostView : public AnyView {
    Q_OBJECT
    QML_ELEMENT

public:
    void CreateAnyView() override;
};

}  // namespace zidu
