#pragma once

#include "shell/systems.h"

// The earlier backend adapter. No tree of the game builds any of these: they stand as the adapter
// would run if its root group were added.
namespace zidu::legacy {

// Sign-in, title data, the update check with the app-version statistic, and the statistics queue.
Feature PlayfabFeature();
// The economy mirror with purchases' inventory merge and consumption. No group adds it.
Feature PlayfabEconomyFeature();
// Buying with virtual currency. No group adds it.
Feature PlayfabPurchaseFeature();
// Support messages from admin grants. No group adds it.
Feature PlayfabSupportFeature();
// Server functions by request component. No group adds it.
Feature CloudScriptFeature();

// The groups under PlayfabFeature, in its order.
Feature PlayfabAuthenticateFeature();
Feature PlayfabTitleDataFeature();
Feature ForceOptionalUpdateFeature();
Feature PlayfabStatisticsFeature();

}  // namespace zidu::legacy
