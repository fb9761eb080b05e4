#pragma once

#include <QPointer>
#include <string_view>

#include "platform/engine/owner.h"
#include "platform/engine/singleton.h"
#include "shell/components/update_check.h"
#include "shell/contexts.h"
#include "shell/navigation_signals.h"
#include "shell/scene_view.h"

namespace zidu {

class ForceOptionalUpdateHolderReference;

// Shows the update popup a second after the update type changes, with the panel of that type, and
// hides it when no update is due any more. It lives as long as the game.
class ForceOptionalUpdateService : public Singleton<ForceOptionalUpdateService>, private Owner {
public:
    static constexpr Signals::Signal showSignal = Signals::ShowForceOptionalUpdate;
    static constexpr Signals::Signal hideSignal = Signals::HideForceOptionalUpdate;

    ForceOptionalUpdateService();

    void OnAnyUpdateType(UpdateTypeEnum value);
    void ShowSignal();
    void HideSignal();

    // The last type acted on.
    UpdateTypeEnum type = UpdateTypeEnum::None;
    // The popup's panels, once the scene holds them.
    QPointer<ForceOptionalUpdateHolderReference> holder;

private:
    WorldAccess worlds_;
};

// The update popup's two panels and its buttons.
class ForceOptionalUpdateHolderReference : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // Which panel is active.
    ZIDU_PROPERTY(bool, optionalUpdate)
    ZIDU_PROPERTY(bool, forceUpdate)

public:
    // Opens the game's page in the store of this build.
    Q_INVOKABLE void UpdateButton();
    Q_INVOKABLE void LaterButton();

    void Activate(UpdateTypeEnum type);

protected:
    void OnCreate() override;
};

}  // namespace zidu
