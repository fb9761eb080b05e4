/*
 * Lets `active` follow the service's state for the object's current name, and signals when it
 * changes.
 */
#include "shell/disable_view_service.h"

namespace zidu {

void SwitchableObject::OnCreate() {
    DisableViewService::instance(engine()).onSwitched.Subscribe(
        *this, [this](DisableNames) { Guard([this] { Follow(); }); });
    connect(this, &SwitchableObject::nameChanged, this, [this] { Guard([this] { Follow(); }); });
    // No event tells of a name switched off before this object was made, so it asks once itself.
    Follow();
}

void SwitchableObject::Follow() {
    const bool active =
        DisableViewService::instance(engine()).IsActive(static_cast<DisableNames>(name()));
    if (active != active_) {
        active_ = active;
        Q_EMIT activeChanged();
    }
}

}  // namespace zidu
