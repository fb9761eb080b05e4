/*
 * Animates a card's pose, flip, zoom and elevation with four separate tweens, each of which stops
 * its own predecessor. Pose and zoom meet in Apply, so a zoom can run during a flight without
 * either overwriting the other.
 */
#include "table/cards/card_object.h"

#include <cmath>

namespace zidu {
namespace {

constexpr Seconds kFlipTime = 0.22s;

}  // namespace

void CardObject::PlaceAt(const Pose& pose) {
    move_.Stop();
    Apply(pose);
}

Tween CardObject::MoveTo(const Pose& target, Seconds span) {
    move_.Stop();
    return move_ = Animate(span, [this, from = pose_, target](double progress) {
               Apply(from.Towards(target, progress));
           });
}

void CardObject::Flip(bool faceUp) {
    if (std::exchange(faceUp_, faceUp) == faceUp) {
        return;
    }
    flip_.Stop();
    flip_ = Animate(kFlipTime, [this](double progress) {
                // Progress 0.25 gives a flatness of 0.5, and 0.5 gives 0, where the shown side
                // changes unseen.
                set_flatness(std::abs(1 - 2 * progress));
                if (progress >= 0.5) {
                    set_showsFace(faceUp_);
                }
            }).SetEase(Ease::InOutSine);
}

void CardObject::ZoomTo(double zoom, Seconds span) {
    zooming_.Stop();
    zooming_ = Animate(zoom_, zoom, span, [this](double value) {
        zoom_ = value;
        Apply(pose_);
    });
}

void CardObject::ElevateTo(double height, Seconds span) {
    elevating_.Stop();
    elevating_ = Animate(elevation(), height, span, [this](double value) { set_elevation(value); });
}

void CardObject::Apply(const Pose& pose) {
    pose_ = pose;
    // A pose names the card's centre, but setPosition takes the top left corner.
    setPosition(WorldToFrame(pose.position) - QPointF(width(), height()) / 2);
    setRotation(-pose.angle);
    setScale(pose.scale * zoom_);
}

}  // namespace zidu
