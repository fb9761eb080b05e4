#pragma once

#include <QPointer>
#include <QQmlComponent>

#include "shell/scene_view.h"

namespace zidu::legacy {

// Where the adapter's support messages are shown: each one is made from the prefab under the
// parent.
class PlayfabSupportService : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QQmlComponent*, supportMessagePrefab)
    ZIDU_PROPERTY(QQuickItem*, supportMessageParent)

public:
    ~PlayfabSupportService() override;
    // The one of this engine's scene, if it holds one.
    static PlayfabSupportService* Instance(Engine& engine);

protected:
    void OnCreate() override;
};

// One message; its claim button asks the server to mark the grant as claimed.
class SupportMessageView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, claimable, true)

public:
    void Init(FoundationEntity entity);
    Q_INVOKABLE void Claim();
    void OnClaimedSupportMessage(FoundationEntity entity);

private:
    FoundationEntity entity_;
};

// Lit while a message waits to be claimed.
class MailBoxView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, lit, false)

protected:
    void OnCreate() override;
};

}  // namespace zidu::legacy
