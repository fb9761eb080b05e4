/*
 * Builds the store's links and opens them through the given opener. The factory owns the one
 * intent and lends it out by reference.
 */
#include "services/market/market_intent.h"

namespace zidu {
namespace {

class SandboxIntent final : public IMarketIntent {
public:
    explicit SandboxIntent(std::shared_ptr<UrlOpener> opener) : opener_(std::move(opener)) {}

    bool Rate() override { return opener_->Open(Link("comment?id=")); }
    bool ViewAppPage() override { return opener_->Open(GetViewAppPage()); }
    bool ViewDeveloperPage() override { return opener_->Open(Link("developer/")); }
    std::string GetViewAppPage() const override { return Link("details?id="); }

private:
    static std::string Link(std::string_view page) {
        return fmt::format("sandbox://{}{}", page, MarketIntentFactory::PackageName);
    }

    std::shared_ptr<UrlOpener> opener_;
};

}  // namespace

MarketIntentFactory::MarketIntentFactory(std::shared_ptr<UrlOpener> opener)
    : intent_(std::make_unique<SandboxIntent>(std::move(opener))) {}

}  // namespace zidu
