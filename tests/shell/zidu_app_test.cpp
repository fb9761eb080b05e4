/*
 * Checks that a service is registered for exactly as long as it lives, and that a second one of
 * its interface is refused without displacing the first.
 */
#include "shell/zidu_app.h"

#include "support/engine_test.h"

namespace zidu {
namespace {

struct IClock {
    virtual ~IClock() = default;
};
struct Sundial : Registered<IClock> {};

using ServiceRegistryTest = EngineTest;

TEST_F(ServiceRegistryTest, TheFirstServiceStaysUntilItGoes) {
    ServiceRegistry registry;
    {
        Sundial first;
        EXPECT_THROW(Sundial(), std::logic_error);
        EXPECT_EQ(&Service<IClock>(), &first);
    }
    // Once it is gone, Get answers null, while Service and Unregister throw.
    EXPECT_EQ(registry.Get<IClock>(), nullptr);
    EXPECT_THROW(Service<IClock>(), std::logic_error);
    EXPECT_THROW(registry.Unregister<IClock>(), std::logic_error);
}

}  // namespace
}  // namespace zidu
