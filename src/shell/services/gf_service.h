/*
 * Offers static accessors to the economy's services on a struct that holds no state. Six of the
 * seven pass an interface type to Service<>, and that type decides which service comes back; the
 * internet checker comes from InternetCheckerCreator instead.
 */
#pragma once

#include "shell/dovrek_app.h"
#include "shell/services/currency_service.h"
#include "shell/services/internet_checker_service.h"
#include "shell/services/inventory_service.h"
#include "shell/services/profile_backend.h"
#include "shell/services/save_service.h"
#include "shell/services/time_service.h"
#include "shell/services/transaction_service.h"

namespace zidu {

// The way to the economy's services.
struct GFService {
    static IGFTransactionService& TransactionService() { return Service<IGFTransactionService>(); }
    static IGFCurrencyService& CurrencyService() { return Service<IGFCurrencyService>(); }
    static IGFInventoryService& InventoryService() { return Service<IGFInventoryService>(); }
    // The save file, not the engine's preferences.
    static IGFSaveService& PlayerPrefs() { return Service<IGFSaveService>(); }
    // The accessor says timer, but the type returned is the time service's interface.
    static IGFTimeService& TimerService() { return Service<IGFTimeService>(); }
    static IInternetChecker& InternetChecker() { return InternetCheckerCreator::Instance(); }
    static IProfileBackend& ProfileService() { return Service<IProfileBackend>(); }
};

}  // namespace zidu
