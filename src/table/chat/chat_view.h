#pragma once

#include <optional>

#include "platform/ui/feedback/feedback_player.h"
#include "shell/scene_view.h"

namespace zidu {

// What the player in one screen slot says. A new message takes the place of the last.
class ChatView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // As a SeatView's.
    ZIDU_PROPERTY(int, slot)
    // Shows the bubble and takes it away again.
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, feel)

    // The slot's SeatView.
    ZIDU_PROPERTY(QQuickItem*, seat)
    // A translation id and a clip's key. At most one of them is set.
    ZIDU_PROPERTY(QString, phrase)
    ZIDU_PROPERTY(QString, emote)

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool IsOwn() const { return slot() == 1; }
    // Looked up for each message, since seats change hands. None for a bot.
    std::optional<int> PlayerActorNumber() const;
    bool Accepts(int sender) const;
    Task Show(std::string phrase, std::string emote);
};

}  // namespace zidu
