#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "shell/component.h"

namespace zidu {

// What the server's title data set for this run. Nothing in the game reads these yet; they are
// kept for the purchase and prize screens that will.
struct BannerSetting : CoreComponent<Unique, AnyAdded> {
    std::string value;  // as it arrived, JSON or not
};
// Iranian rials per US dollar.
struct DollarExchangeRate : CoreComponent<Unique> {
    std::int32_t value = 0;
};
struct MarketPurchaseFee : CoreComponent<Unique> {
    std::map<std::string, std::int32_t> values;
};
struct VerifyPurchaseWithServer : CoreComponent<Unique> {
    bool isEnable = false;
    std::string server;
    std::string port;
};

// One row of a prize table is one entity with all four; rows of the same table share the key.
struct PrizeContent : CoreComponent<> {
    std::string value;  // the title-data key that the row came from
};
struct RankFrom : CoreComponent<> {
    std::int32_t value = 0;
};
struct RankTo : CoreComponent<> {
    std::int32_t value = 0;
};
struct RankItemPrize : CoreComponent<> {
    std::string value;
};

}  // namespace zidu
