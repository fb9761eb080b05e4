#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <optional>

#include "platform/engine/task.h"
#include "platform/ui/view.h"

namespace zidu {

// Opens the typing of a clan form's field from a control beside it: the field takes the focus
// with its text selected, and the device's keyboard is asked for. When the typing ends, the log
// says whether the player confirmed it with the keyboard's Done key. It changes nothing else.
//
// Where no on-screen keyboard exists, as on a desktop, the keyboard is the field's focus: it is
// visible while the field holds the focus, and Done is the field's Return.
class ClanInputHandler : public View {
    Q_OBJECT
    QML_ELEMENT
    // A text field, or an item that holds one.
    ZIDU_PROPERTY(QQuickItem*, inputField, nullptr)
    // Its `clicked` or `tapped` opens the typing; bound once, when the handler is made.
    ZIDU_PROPERTY(QObject*, myBtn, nullptr)
    ZIDU_PROPERTY(bool, isKeyboardOpen)
    ZIDU_PROPERTY(bool, waitingToCheckSubmit)

public:
    Q_INVOKABLE void OpenInput();

protected:
    void OnCreate() override;

private:
    enum class KeyboardStatus { kVisible, kDone, kCanceled };

    // The field's own editor, which takes the keys.
    QQuickItem* Editor() const;
    bool KeyboardVisible() const;
    Q_SLOT void Accepted();
    Task Watch();

    std::optional<KeyboardStatus> keyboard_;
    bool watching_ = false;
    QPointer<QQuickItem> connected_;  // the editor whose Return is heard
    QMetaObject::Connection acceptance_;
};

// Switches a gradient label between two colour presets, each a list of colours from top to
// bottom: the enabled one and the disabled one.
class SetTextColorGradientScript : public View {
    Q_OBJECT
    QML_ELEMENT
    // An item with a `fill` gradient, such as a Heading.
    ZIDU_PROPERTY(QQuickItem*, text, nullptr)
    ZIDU_PROPERTY(QVariantList, enableColor)
    ZIDU_PROPERTY(QVariantList, disableColor)

public:
    Q_INVOKABLE void SetColor(bool enable);
};

}  // namespace zidu
