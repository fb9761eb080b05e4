/*
 * Starts no service: it waits a frame or logs the environment, by country and setting, then adds
 * one unit of progress.
 */
#include "monetisation/store/store_services_init_task.h"

#include "platform/engine/log.h"
#include "shell/country_utility.h"

namespace zidu {

Task StoreServicesInitTask::LoadAction() {
    if (CountryUtility::GetCurrentCountry() == "Iran" && !settings_.initForIranToo) {
        co_await NextFrame();
    } else {
        Log::Info("No platform online services to start under \"{}\"", settings_.environment);
    }
    IncreaseValue(1);
}

}  // namespace zidu
