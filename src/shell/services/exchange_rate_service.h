#pragma once

#include <cstdint>

namespace zidu {

// Converts store prices; whoever sells for rials registers it.
class IExchangeRateService {
public:
    virtual ~IExchangeRateService() = default;

    // Iranian rials per US dollar.
    virtual std::int32_t GetUSDToIRRExchangeRate() const = 0;
    virtual void UpdateUSDToIRRExchangeRate(std::int32_t rate) = 0;
};

}  // namespace zidu
