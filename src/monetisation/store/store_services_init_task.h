#pragma once

#include <string>

#include "shell/services/loading.h"

namespace zidu {

struct StoreServicesSettings {
    bool initForIranToo = false;
    std::string environment = "production";
};

// The loading task of the store's gaming services. On a device in Iran it only waits a frame,
// unless `InitForIranToo` is set; elsewhere it would start the platform's online services under
// `environment`, which this game has none of: its store and its accounts are our own server's,
// reached once the game runs. Either way it ends with one unit of progress.
class StoreServicesInitTask final : public BaseAsyncTask {
public:
    explicit StoreServicesInitTask(StoreServicesSettings settings)
        : settings_(std::move(settings)) {}
    Task LoadAction() override;

private:
    StoreServicesSettings settings_;
};

}  // namespace zidu
