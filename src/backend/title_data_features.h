#pragma once

#include "platform/engine/preferences.h"
#include "shell/systems.h"

namespace zidu {

namespace PrefsKeys {

// The last update rules that the server sent, as it sent them.
inline constexpr PreferenceKey ForceOptionalUpdate{"ForceOptionalUpdate"};

}  // namespace PrefsKeys

// The second and third groups of the backend's feature, in this order: the title data applied,
// then the update check on the stored and the received rules.
Feature BackendTitleDataFeature();
Feature ForceOptionalUpdateFeature();
// Follows the title data's "OnlineGame"; it runs late in the frame, after the game's features.
Feature LateZiduBackendFeature();

}  // namespace zidu
