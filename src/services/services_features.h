/*
 * Declares the functions that each build one group of systems as a Feature.
 */
#pragma once

#include "shell/systems.h"

namespace zidu {

Feature AudioFeature();
Feature HapticsFeature();
Feature LoadFromPrefsFeature();
Feature RateUsFeature();
Feature SetPreferencesFeature();

}  // namespace zidu
