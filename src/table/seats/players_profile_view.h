#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/scene_view.h"

namespace zidu {

// A seat's card on the matchmaking screen; PlayerCard.qml is its layout. It must be made with the
// main scene, so that the seat finds it.
class PlayersProfileView : public SceneView {
    Q_OBJECT
    QML_ELEMENT

    // The screen slot that it belongs to, 1 to 4.
    ZIDU_PROPERTY(int, slot)
    // Pictures; each is empty until it is known.
    ZIDU_PROPERTY(QString, avatar)
    ZIDU_PROPERTY(QString, frame)
    ZIDU_PROPERTY(QString, backCard)
    ZIDU_PROPERTY(QString, name)

public:
    // These take catalog keys, and show the picture after a moment; the player's own at once.
    void SetAvatar(const std::string& key);
    void SetFrame(const std::string& key);
    void SetBackCard(const std::string& key);
    void SetName(const QString& shownName);
    void SetToDefault();

Q_SIGNALS:
    void found();

protected:
    void OnStart() override;

private:
    bool IsOwn() const;
    void Reveal(std::function<void()> show);

    Owner reveals_;
    // The avatar asked for last, shown or still on its way.
    std::optional<std::string> arrivingAvatar_;
};

}  // namespace zidu
