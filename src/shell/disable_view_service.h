#pragma once

#include <array>

#include "platform/engine/event.h"
#include "platform/engine/singleton.h"
#include "shell/scene_view.h"

namespace zidu {

// The scene objects that the game may switch off by name.
enum class DisableNames { OnlineBtn = 0, S = 1, a = 2 };

// Turns named scene objects on and off. Each starts on; the objects that answer to a name follow
// it through a SwitchableObject.
class DisableViewService : public Singleton<DisableViewService> {
public:
    void EnableView(DisableNames name) { Switch(name, true); }
    void DisableView(DisableNames name) { Switch(name, false); }
    bool IsActive(DisableNames name) const { return active_[static_cast<size_t>(name)]; }

    Event<DisableNames> onSwitched;

private:
    void Switch(DisableNames name, bool active) {
        if (IsActive(name) != active) {
            active_[static_cast<size_t>(name)] = active;
            onSwitched.Raise(name);
        }
    }

    std::array<bool, 3> active_{true, true, true};
};

// Whether the object under `name` (a DisableNames value) is switched on; bind its visibility to
// `active`.
class SwitchableObject : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(int, name, 0)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    bool active() const { return active_; }
    Q_SIGNAL void activeChanged();

protected:
    void OnCreate() override;

private:
    void Follow();

    bool active_ = true;
};

}  // namespace zidu
