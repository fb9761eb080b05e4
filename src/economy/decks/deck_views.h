#pragma once

#include "shell/scene_view.h"

namespace zidu {

// One slot of a deck. It may be created at any time: it begins with what the slot holds.
class DeckSlotView : public SceneView {
    Q_OBJECT
    QML_ANONYMOUS
    ZIDU_PROPERTY(int, deckId)
    ZIDU_PROPERTY(bool, filled)
    // The catalog key of the item in the slot.
    ZIDU_PROPERTY(QString, itemKey)

protected:
    template <class Deck>
    void Follow();
    // `content` is empty for an empty slot.
    virtual void ShowContent(const QString& content) = 0;
};

class EmoteDeckView : public DeckSlotView {
    Q_OBJECT
    QML_ELEMENT
    // The key of the emote's Clip, and what the table sends.
    ZIDU_PROPERTY(QString, emoteAddressKey)

protected:
    void OnCreate() override;
    void ShowContent(const QString& content) override { set_emoteAddressKey(content); }
};

class ChatDeckView : public DeckSlotView {
    Q_OBJECT
    QML_ELEMENT
    // The phrase's translation id, and what the table sends.
    ZIDU_PROPERTY(QString, chatLocalizationKey)

protected:
    void OnCreate() override;
    void ShowContent(const QString& content) override { set_chatLocalizationKey(content); }
};

}  // namespace zidu
