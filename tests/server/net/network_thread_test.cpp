#include "server/net/network_thread.h"

#include <gtest/gtest.h>

#include <thread>

#include "server/backend/realtime/realtime.h"

namespace zidu::server {
namespace {

bool OnNetworkThreadFromAnother() {
    bool on = false;
    std::thread([&] { on = OnNetworkThread(); }).join();
    return on;
}

// Tests and the simulator run the server's logic on one thread that claims nothing: any thread
// may enter then. Once the server's thread claims it, only that thread may, until it lets go.
TEST(NetworkThreadTest, OnlyTheClaimingThreadIsTheNetworkThreadWhileItsClaimLasts) {
    EXPECT_TRUE(OnNetworkThreadFromAnother());
    {
        const NetworkThreadClaim claim;
        EXPECT_TRUE(OnNetworkThread());
        EXPECT_FALSE(OnNetworkThreadFromAnother());
    }
    EXPECT_TRUE(OnNetworkThreadFromAnother());
}

#ifndef NDEBUG
TEST(NetworkThreadDeathTest, ASocketTouchedOffTheNetworkThreadStopsTheServer) {
    EXPECT_DEATH(
        {
            const NetworkThreadClaim claim;
            Realtime realtime{BackendLimits{}};
            std::thread([&] { realtime.ToUsers({"ana"}, "{}"); }).join();
        },
        "Realtime::ToUsers.* was entered off the network thread");
}
#endif

}  // namespace
}  // namespace zidu::server
