#pragma once

#include "shell/scene_view.h"
#include "shell/zidu_view_service.h"

namespace zidu {

// A widget of a seat that follows the seat's player entity for one hand.
class PlayerLinkedView : public AnyView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void UnLink() {
        player_ = {};
        link_.CancelAll();
    }

protected:
    void OnCreate() override { ZiduViewService::instance().objectLinkToPlayer.push_back(this); }

    // False when it is linked already.
    bool Link(GameEntity player) { return !player_ && (player_ = player); }
    // None while it is not linked.
    GameEntity player() const { return player_; }
    // Owns the subscriptions to the player.
    const Owner& link() const { return link_; }

private:
    GameEntity player_;
    Owner link_;
};

}  // namespace zidu
