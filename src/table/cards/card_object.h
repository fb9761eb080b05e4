#pragma once

#include "shell/scene_view.h"
#include "table/cards/pose.h"

namespace zidu {

// A card as a thing that lies, flies and turns over. It knows nothing of the game. All cards are
// siblings, whichever pile they lie in, so `z` alone says which is on top.
class CardObject : public SceneView {
    Q_OBJECT
    QML_ANONYMOUS

    // The side that is up, which changes half-way through a flip.
    ZIDU_PROPERTY(bool, showsFace)
    // 1 when it lies flat, 0 when it stands on its edge.
    ZIDU_PROPERTY(double, flatness, 1)
    // From 0 on the table to 1 in the player's fingers.
    ZIDU_PROPERTY(double, elevation)

public:
    const Pose& pose() const { return pose_; }
    bool IsMoving() const { return move_.IsActive(); }

    // Both end the move that is under way.
    void PlaceAt(const Pose& pose);
    Tween MoveTo(const Pose& target, Seconds span);
    void StopMoving() { move_.Stop(); }

    void Flip(bool faceUp);
    // On top of the pose's scale.
    void ZoomTo(double zoom, Seconds span);
    void ElevateTo(double height, Seconds span);

private:
    void Apply(const Pose& pose);

    Pose pose_;
    double zoom_ = 1;
    bool faceUp_ = false;
    Tween move_;
    Tween flip_;
    Tween zooming_;
    Tween elevating_;
};

}  // namespace zidu
