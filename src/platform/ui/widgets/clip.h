#pragma once

#include "platform/ui/view.h"
#include "platform/ui/widgets/clip_data.h"

namespace zidu {

// A keyframed picture of assets/clips, by key, fitted into the item. It has no size of its own.
// While hidden it stands still, and it reads nothing until it is first shown or played.
class Clip : public View {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, key)
    // Plays the first animation whenever the clip comes into view or takes another key.
    ZIDU_PROPERTY(bool, autoplay, true)
    ZIDU_PROPERTY(bool, loop, false)
    // Empty while nothing plays.
    Q_PROPERTY(QString currentAnimation READ currentAnimation NOTIFY currentAnimationChanged)

public:
    // `key` may come from anywhere.
    static bool Exists(std::string_view key);

    // Starts from the beginning, whatever was playing. No name means the first animation.
    Q_INVOKABLE void Play(const QString& animation = {});
    Q_INVOKABLE void Restart() { Play(currentAnimation()); }
    // Returns to the pose in which the layers were drawn.
    Q_INVOKABLE void Stop();

    QString currentAnimation() const;

Q_SIGNALS:
    void currentAnimationChanged();
    // An animation that does not loop has reached its last pose, which stays.
    void finished();

protected:
    void OnCreate() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    bool IsShown() const { return isVisible() && window() != nullptr; }
    bool Load();
    void Unload();
    void FollowVisibility();
    void SetPlaying(const ClipData::Animation* animation);
    void FollowClock();
    void Advance();
    void Rest();
    void Pose();

    std::optional<ClipData> data_;
    std::vector<QQuickItem*> layers_;
    std::vector<ClipData::Pose> poses_;
    const ClipData::Animation* playing_ = nullptr;
    double time_ = 0;
    Subscription frames_;
};

}  // namespace zidu
