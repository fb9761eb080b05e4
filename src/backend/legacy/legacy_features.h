#pragma once

#include "shell/systems.h"

// The earlier backend adapter. No tree of the game builds any of these: they stand as the adapter
// would run if its root group were added.
namespace zidu::legacy {

// Sign-in, title data, the update check with the app-version statistic, and the statistics queue.
Feature LegacyFeature();
// The economy mirror with purchases' inventory merge and consumption. No group adds it.
Feature LegacyEconomyFeature();
// Buying with virtual currency. No group adds it.
Feature LegacyPurchaseFeature();
// Support messages from admin grants. No group adds it.
Feature LegacySupportFeature();
// Server functions by request component. No group adds it.
Feature ServerFunctionFeature();

// The groups under LegacyFeature, in its order.
Feature LegacyAuthenticateFeature();
Feature LegacyTitleDataFeature();
Feature ForceOptionalUpdateFeature();
Feature LegacyStatisticsFeature();

}  // namespace zidu::legacy
