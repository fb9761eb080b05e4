#pragma once

#include <QPointer>
#include <QQmlComponent>

#include "shell/scene_view.h"

namespace zidu::legacy {

// Where the adapter's support messages are shown: each one is made from the itemTemplate under the
// parent.
class LegacySupportService : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QQmlComponent*, supportMessageTemplate)
    ZIDU_PROPERTY(QQuickItem*, supportMessageParent)

public:
    ~LegacySupportService() override;
    // The one of this engine's scene, if it holds one.
    static LegacySupportService* Instance(Engine& engine);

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
