#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The pictures of what the local player wears.
class UserProfileView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, avatar)
    ZIDU_PROPERTY(QString, frame)
    ZIDU_PROPERTY(QString, back)

protected:
    void OnCreate() override;

private:
    void Wear(CoreEntity item);
};

class UserNickNameView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, text)
    // False while the player goes by the name of a guest.
    ZIDU_PROPERTY(bool, chosen)

protected:
    void OnCreate() override;
};

// The keys of all items with the tag `kind`, owned or not; none before the editor's first showing.
class ProfileItemsView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, kind)
    ZIDU_PROPERTY(QStringList, items)

protected:
    void OnCreate() override;

private:
    void Fill();
};

// The editor's picks, which are worn once the profile is confirmed. A key is empty without a pick.
class SelectAvatarAndFrameBtn : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, avatarKey)
    ZIDU_PROPERTY(QString, frameKey)

public:
    Q_INVOKABLE void OnClickAvatar(const QString& key);
    Q_INVOKABLE void OnClickFrame(const QString& key);
    Q_INVOKABLE void Forget();
};

}  // namespace zidu
