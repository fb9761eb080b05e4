#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/devices/url_opener.h"
#include "platform/engine/singleton.h"

namespace zidu {

namespace MarketsName {

// The store that this build sells through, as the house ads' configuration spells it.
inline constexpr std::string_view SANDBOX = "MYKETT";

}  // namespace MarketsName

// The game's pages in a store. Opening one is false when nothing took the link.
class IMarketIntent {
public:
    virtual ~IMarketIntent() = default;

    virtual bool Rate() = 0;
    virtual bool ViewAppPage() = 0;
    virtual bool ViewDeveloperPage() = 0;
    virtual std::string GetViewAppPage() const = 0;
};

// The one store that this build is made for.
class MarketIntentFactory : public Singleton<MarketIntentFactory> {
public:
    static constexpr std::string_view PackageName = "zidu";

    explicit MarketIntentFactory(std::shared_ptr<UrlOpener> opener);

    static IMarketIntent& GetMarketIntent() { return *instance().intent_; }
    static constexpr std::string_view GetMarketAffiliation() { return MarketsName::SANDBOX; }

private:
    std::unique_ptr<IMarketIntent> intent_;
};

}  // namespace zidu
