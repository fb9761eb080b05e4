#pragma once

#include "shell/components/maps.h"
#include "shell/systems.h"

namespace zidu {

// Builds an entity for each map of the catalog.
Feature MapCatalogueFeature();
// Turns a request to play into a search for a room, and takes the entry fee.
Feature MapsFeature();

// None when no map has that id.
CoreEntity GetEntityWithMap(int mapId);
CoreEntity SelectedMapEntity();

bool IsPlayerHaveMapEntry(int mapId);

// Goes on once the server has answered, or shows the no-internet notice. The check ends unanswered
// when a view shows before the answer, or the player goes back, and when a match is under way.
void WhenOnline(const std::function<void()>& step);

}  // namespace zidu
