#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/economy/definitions.h"
#include "platform/engine/singleton.h"

class QQuickItem;

namespace zidu {

struct FlightCallbacks {
    std::function<void()> onComplete;
    // Takes the balance to show, not a fraction.
    std::function<void(double)> onProgress;
};

// Flies a gain of one currency to its counter. It changes no balance.
class ICurrencyMover {
public:
    virtual ~ICurrencyMover() = default;

    virtual std::string CurrencyName() const = 0;
    virtual std::string MoverName() const = 0;
    virtual void ShowCurrencyAnimation(int amount, std::int64_t finalAmount,
                                       FlightCallbacks callbacks) = 0;
    // Makes the counters show the true balance in this frame.
    virtual void SyncAllProgressiveView() = 0;
    virtual void SetPosition(const QQuickItem& position) = 0;
    virtual void SetDestination(QQuickItem* position) = 0;
};

class EconomyCurrencyViewManager : public Singleton<EconomyCurrencyViewManager> {
public:
    // The name is taken until `owner` ends.
    static void RegisterMover(ICurrencyMover& mover, const Lifetime& owner);
    static ICurrencyMover* GetMover(const std::string& MoverName);
    static bool HasMover(const std::string& MoverName) { return GetMover(MoverName) != nullptr; }

    // An unknown mover is a warning, and no callback runs.
    static void ShowCurrency(const std::string& MoverName, std::int64_t amount,
                             std::int64_t finalAmount, FlightCallbacks callbacks = {});
    // Ends at the balance of the currency that the mover is named after.
    static void ShowCurrency(const std::string& MoverName, std::int64_t amount,
                             FlightCallbacks callbacks = {});
    // The same, setting out from `origin`.
    static void ShowCurrencyFrom(const QQuickItem& origin, const std::string& MoverName,
                                 std::int64_t amount);

private:
    struct Entry {
        ICurrencyMover* mover = nullptr;
        Lifetime::Token owner;
    };

    std::map<std::string, Entry> movers_;
};

}  // namespace zidu
