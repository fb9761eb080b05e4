#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The trump's mark above the table.
class ZiduView : public AnyView {
    Q_OBJECT
    QML_ELEMENT

    // A ZiduType, or -1 until this hand has one.
    ZIDU_PROPERTY(int, trump, -1)

public:
    void CreateAnyView() override;

Q_SIGNALS:
    void named();
    // The choice has just been made, and its announcement is on its way to this mark.
    void announced();
};

// Opens the four suits for the hakem, who may ask for one of them once.
class SelectZiduView : public AnyView {
    Q_OBJECT
    QML_ELEMENT

    ZIDU_PROPERTY(bool, interactable)

public:
    void CreateAnyView() override;
};

// Tells everyone else that the hakem is choosing.
class WaitForSelectZiduView : public AnyView {
    Q_OBJECT
    QML_ELEMENT

    ZIDU_PROPERTY(QString, hakem)

public:
    void CreateAnyView() override;
};

// Announces the trump when the choice ends.
class ShowZiduView : public AnyView {
    Q_OBJECT
    QML_ELEMENT

    ZIDU_PROPERTY(int, trump, -1)

public:
    void CreateAnyView() override;

Q_SIGNALS:
    void announced();
};

}  // namespace zidu
