/*
 * Gathers the economy's services behind one stateless struct, so a caller can include this header
 * alone and write, for example, EconomyServices::CurrencyService(). Each accessor returns a
 * reference the caller must not delete.
 */
#pragma once

#include "shell/services/currency_service.h"
#include "shell/services/internet_checker_service.h"
#include "shell/services/inventory_service.h"
#include "shell/services/profile_backend.h"
#include "shell/services/save_service.h"
#include "shell/services/time_service.h"
#include "shell/services/transaction_service.h"
#include "shell/zidu_app.h"

namespace zidu {

// The way to the economy's services.
struct EconomyServices {
    static ITransactionService& TransactionService() { return Service<ITransactionService>(); }
    // Having the reference is not enough: wallet operations throw until the foundation world is
    // initialised.
    static ICurrencyService& CurrencyService() { return Service<ICurrencyService>(); }
    static IInventoryService& InventoryService() { return Service<IInventoryService>(); }
    // The save file, not the engine's preferences.
    static ISaveService& Saves() { return Service<ISaveService>(); }
    static ITimeService& TimerService() { return Service<ITimeService>(); }
    // Comes from its own creator, not from Service<> as the others do.
    static IInternetChecker& InternetChecker() { return InternetCheckerCreator::Instance(); }
    static IProfileBackend& ProfileService() { return Service<IProfileBackend>(); }
};

}  // namespace zidu
