/*
 * Plays keyframed clips by moving a tree of picture items, one for each layer. The clip's file is
 * read on first showing or playing, and a change of key throws the layers away. While an animation
 * plays in view, each late update advances the time, samples the tracks into the poses and places
 * the layers from them. A hidden clip keeps its time and goes on from there, unless autoplay
 * restarts it.
 */
#include "platform/ui/widgets/clip.h"

#include <QQmlEngine>
#include <cmath>

#include "platform/ui/widgets/art.h"

namespace zidu {
namespace {

std::string FileOf(std::string_view key) { return fmt::format("clips/{}.json", key); }

}  // namespace

bool Clip::Exists(std::string_view key) { return Assets::Has(FileOf(key)); }

void Clip::Play(const QString& animation) {
    Guard([&] {
        if (!Load()) {
            return;
        }
        const ClipData::Animation* found = animation.isEmpty() && !data_->animations.empty()
                                               ? &data_->animations.front()
                                               : data_->Find(animation.toStdString());
        if (found == nullptr) {
            Log::Error("The clip \"{}\" has no animation \"{}\"", key().toStdString(),
                       animation.toStdString());
            return;
        }
        time_ = 0;
        // Resetting the poses first keeps channels that the new animation does not move from
        // holding values of the old one. Pose() comes last because it reads the animation set just
        // before.
        Rest();
        SetPlaying(found);
        Pose();
    });
}

void Clip::Stop() {
    Guard([this] {
        Rest();
        SetPlaying(nullptr);
        Pose();
    });
}

QString Clip::currentAnimation() const {
    return playing_ != nullptr ? QString::fromStdString(playing_->name) : QString();
}

void Clip::OnCreate() {
    connect(this, &Clip::keyChanged, this, [this] {
        Unload();
        FollowVisibility();
    });
    FollowVisibility();
}

void Clip::itemChange(ItemChange change, const ItemChangeData& value) {
    View::itemChange(change, value);
    // Changes before completion are passed over, since the key may not be bound yet; OnCreate()
    // makes the first check.
    if (isComponentComplete() && (change == ItemVisibleHasChanged || change == ItemSceneChange)) {
        FollowVisibility();
    }
}

void Clip::geometryChange(const QRectF& now, const QRectF& before) {
    View::geometryChange(now, before);
    if (now.size() != before.size()) {
        Pose();
    }
}

bool Clip::Load() {
    if (data_ || key().isEmpty()) {
        return data_.has_value();
    }
    const auto json = engine().assets.Read(FileOf(key().toStdString()));
    if (!json) {
        Log::Error("There is no clip \"{}\"", key().toStdString());
        return false;
    }
    data_ = ClipData::Parse(*json);
    for (const ClipData::Layer& layer : data_->layers) {
        auto* art = new Art;
        art->setParent(this);
        QQmlEngine::setContextForObject(art, qmlContext(this));
        // The parent's item already exists, because parsing refuses a layer that does not come
        // after its parent.
        art->setParentItem(layer.parent ? layers_[*layer.parent] : this);
        art->setTransformOrigin(TopLeft);
        art->setAntialiasing(true);
        art->set_key(QString::fromStdString(layer.art));
        layers_.push_back(art);
    }
    // Rest() also sizes the poses to the layers, which Pose() indexes together.
    Rest();
    Pose();
    return true;
}

void Clip::Unload() {
    // The playing animation points into the data, so it is let go before the data is. The clip is
    // the QObject parent of each layer, hence deleting one does not delete those drawn under it.
    Stop();
    qDeleteAll(std::exchange(layers_, {}));
    data_.reset();
}

void Clip::FollowVisibility() {
    Guard([this] {
        // Loading happens even without autoplay, so that the clip shows its resting pose.
        if (IsShown() && Load() && autoplay()) {
            Restart();
        }
        FollowClock();
    });
}

void Clip::SetPlaying(const ClipData::Animation* animation) {
    if (std::exchange(playing_, animation) != animation) {
        FollowClock();
        Q_EMIT currentAnimationChanged();
    }
}

void Clip::FollowClock() {
    if (playing_ == nullptr || !IsShown()) {
        frames_.Cancel();
    } else if (!frames_.IsActive()) {
        frames_ = engine().onLateUpdate.Subscribe(*this, [this] { Advance(); });
    }
}

void Clip::Advance() {
    time_ += engine().clock.Delta().count();
    if (loop()) {
        // With a duration of 2, a time of 2.3 wraps to 0.3. The result is below the duration, so a
        // looping clip does not reach the finish below.
        time_ = std::fmod(time_, playing_->duration);
    }
    // The last pose is applied while the animation is still set; after that the poses stay as they
    // are, also through a resize.
    Pose();
    if (time_ >= playing_->duration) {
        SetPlaying(nullptr);
        Q_EMIT finished();
    }
}

void Clip::Rest() { poses_.assign(layers_.size(), {}); }

void Clip::Pose() {
    if (!data_) {
        return;
    }
    if (playing_ != nullptr) {
        for (const ClipData::Track& track : playing_->tracks) {
            poses_[track.layer].*track.channel = track.ValueAt(time_);
        }
    }
    // A clip of 100 by 50 in an item of 200 by 200 fills 200 by 100 from (0, 50), and one clip
    // unit is 2 pixels.
    QRectF area({}, data_->size.scaled(size(), Qt::KeepAspectRatio));
    area.moveCenter(boundingRect().center());
    const double unit = area.width() / data_->size.width();
    for (size_t index = 0; index < layers_.size(); ++index) {
        const ClipData::Layer& layer = data_->layers[index];
        const auto& [x, y, rotation, scale, opacity] = poses_[index];
        // An item turns only about a corner or its centre, so it is moved back onto its pivot.
        const QPointF carried = QTransform().rotate(rotation).map(layer.pivot * scale);
        // With a pivot of (10, 0) and a turn of 90 degrees, the pivot is carried to (0, 10), so
        // the layer moves by (10, -10) units and the pivot lands on (10, 0) again.
        const QPointF offset = (QPointF(x, y) + layer.pivot - carried) * unit;
        QQuickItem& item = *layers_[index];
        item.setSize(area.size());
        // A child's position is relative to its parent, which already includes the corner of the
        // area.
        item.setPosition(layer.parent ? offset : area.topLeft() + offset);
        item.setRotation(rotation);
        item.setScale(scale);
        item.setOpacity(opacity);
    }
}

}  // namespace zidu
