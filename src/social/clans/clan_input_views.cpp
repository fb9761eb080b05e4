/*
 * Follows a typing session from the button's click until the editor loses the focus. OpenInput
 * focuses the editor found in the input field and starts a watch that looks once a frame; the
 * editor's accepted signal marks the session done, and the watch logs how it ended and resets the
 * state. Editors and signals are found by name through Qt's meta-object, so the code depends on no
 * concrete control type. The gradient switch shares nothing with this.
 */
#include "social/clans/clan_input_views.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QMetaMethod>

#include "platform/engine/log.h"

namespace zidu {
namespace {

// A text editor offers the selection of all its text and a cursor.
bool IsEditor(const QQuickItem& item) {
    const QMetaObject& meta = *item.metaObject();
    // Both lookups give -1 when the name is absent; a method is sought by its full signature, a
    // property by its bare name.
    return meta.indexOfMethod("selectAll()") >= 0 && meta.indexOfProperty("cursorPosition") >= 0;
}

// Searches depth first, the item itself before its children, so the first editor in child order
// wins; null when the tree holds none.
QQuickItem* FindEditor(QQuickItem& item) {
    if (IsEditor(item)) {
        return &item;
    }
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = FindEditor(*child)) {
            return found;
        }
    }
    return nullptr;
}

// The first of the signals that the object has, or an invalid method.
QMetaMethod SignalOf(const QObject& object, std::initializer_list<const char*> signatures) {
    for (const char* signature : signatures) {
        const int index = object.metaObject()->indexOfSignal(signature);
        if (index >= 0) {
            return object.metaObject()->method(index);
        }
    }
    return {};
}

}  // namespace

void ClanInputHandler::OnCreate() {
    if (myBtn() == nullptr) {
        return;
    }
    const QMetaMethod click = SignalOf(*myBtn(), {"clicked()", "tapped()"});
    if (!click.isValid()) {
        Log::Error("ClanInputHandler: its button has no click");
        return;
    }
    // The signal is known just at run time, so the receiving method is passed as a QMetaMethod
    // too. OpenInput is invokable but no slot, so indexOfSlot would not find it.
    connect(myBtn(), click, this, metaObject()->method(metaObject()->indexOfMethod("OpenInput()")));
}

QQuickItem* ClanInputHandler::Editor() const {
    return inputField() != nullptr ? FindEditor(*inputField()) : nullptr;
}

bool ClanInputHandler::KeyboardVisible() const {
    const QQuickItem* editor = Editor();
    return editor != nullptr && editor->hasActiveFocus();
}

void ClanInputHandler::OpenInput() {
    Guard([this] {
        QQuickItem* editor = Editor();
        if (editor == nullptr) {
            Log::Error("ClanInputHandler: no text field to open");
            return;
        }
        editor->forceActiveFocus(Qt::OtherFocusReason);
        QMetaObject::invokeMethod(editor, "selectAll");
        QGuiApplication::inputMethod()->show();
        // Done is its Return, where it has one: a text area's Return is a new line.
        if (editor != connected_) {
            // The earlier editor is let go first, so that its Return no longer counts for this
            // session.
            disconnect(acceptance_);
            connected_ = editor;
            if (const QMetaMethod accepted = SignalOf(*editor, {"accepted()"});
                accepted.isValid()) {
                acceptance_ =
                    connect(editor, accepted, this,
                            metaObject()->method(metaObject()->indexOfSlot("Accepted()")));
            }
        }
        keyboard_ = KeyboardStatus::kVisible;
        set_isKeyboardOpen(true);
        // Calls off an ending that Watch may be about to report: it looks at this flag again after
        // its extra frame.
        set_waitingToCheckSubmit(false);
        // A watch still running serves the reopened session, so there is no second one to report
        // the same ending.
        if (!watching_) {
            Run(Watch());
        }
    });
}

void ClanInputHandler::Accepted() {
    // Outside a session keyboard_ is empty, and a Return then changes nothing.
    if (keyboard_ == KeyboardStatus::kVisible) {
        keyboard_ = KeyboardStatus::kDone;
    }
}

Task ClanInputHandler::Watch() {
    watching_ = true;
    while (isKeyboardOpen()) {
        co_await NextFrame();
        if (!isKeyboardOpen() || waitingToCheckSubmit() || KeyboardVisible()) {
            continue;
        }
        // The ending is reported one frame after the focus is first seen gone: lost at frame 10,
        // logged at frame 11. An OpenInput in between clears the flag and the session goes on.
        set_waitingToCheckSubmit(true);
        co_await NextFrame();
        if (!waitingToCheckSubmit()) {
            continue;  // opened again meanwhile
        }
        if (keyboard_ == KeyboardStatus::kDone) {
            const QQuickItem* editor = Editor();
            Log::Info("✅ User pressed DONE");
            Log::Info("📤 Submitted: {}",
                      editor != nullptr ? editor->property("text").toString().toStdString() : "");
        } else {
            Log::Info("❌ Keyboard closed without DONE");
        }
        keyboard_.reset();
        set_isKeyboardOpen(false);
        set_waitingToCheckSubmit(false);
    }
    watching_ = false;
}

void SetTextColorGradientScript::SetColor(bool enable) {
    Guard([&] {
        if (text() != nullptr) {
            text()->setProperty("fill", enable ? enableColor() : disableColor());
        }
    });
}

}  // namespace zidu
