#pragma once

#include "economy/decks/deck_views.h"
#include "shell/scene_view.h"

namespace zidu {

// Keeps the picker and ChatViewShow in step, whichever of them changes first.
class SelectEmoteAndChatView : public SceneView {
    Q_OBJECT
    QML_ELEMENT

public:
    // The picker was closed by something else: the back button, or another screen.
    Q_INVOKABLE void OnHidden();

protected:
    void OnCreate() override;
};

// What a tap on a slot of the picker does.
class ChatInput : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(zidu::EmoteDeckView*, emoteView)
    ZIDU_PROPERTY(zidu::ChatDeckView*, chatView)

public:
    Q_INVOKABLE void SendEmote();
    Q_INVOKABLE void SendChat();
};

}  // namespace zidu
