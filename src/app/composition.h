#pragma once

#include <memory>
#include <vector>

#include "app/application_options.h"
#include "platform/engine/object_list.h"
#include "platform/ui/navigation_graph.h"
#include "shell/services/loading.h"
#include "shell/systems.h"

// The four lists that make the game out of its subjects.
namespace zidu {

void CreateServices(ObjectList& services, const ApplicationOptions& options);
std::vector<std::unique_ptr<BaseAsyncTask>> StartUpTasks();
Feature AllFeature();
NavigationGraph MainNavigationGraph();

}  // namespace zidu
