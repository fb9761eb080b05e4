/*
 * Keeps `active` in step with the service, asking again after a switch or a change of name.
 */
#include "shell/disable_game_object_service.h"

namespace zidu {

void SwitchableObject::OnCreate() {
    DisableGameObjectService::instance(engine()).onSwitched.Subscribe(
        *this, [this](DisableNames) { Guard([this] { Follow(); }); });
    connect(this, &SwitchableObject::nameChanged, this, [this] { Guard([this] { Follow(); }); });
    Follow();
}

void SwitchableObject::Follow() {
    const bool active =
        DisableGameObjectService::instance(engine()).IsActive(static_cast<DisableNames>(name()));
    // Switches of other names lead here too, so only a real change is signalled.
    if (active != active_) {
        active_ = active;
        Q_EMIT activeChanged();
    }
}

}  // namespace zidu
