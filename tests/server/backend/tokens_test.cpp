#include "server/backend/accounts/tokens.h"

#include <gmock/gmock.h>

namespace zidu::server {
namespace {

// Devices are found by the hash that the database already holds: a change of its form would leave
// every player without an account.
TEST(TokensTest, DeviceHashesAndUserIdsKeepTheirForm) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(std::string("\x00\x0f\xf0\xff", 4)), "000ff0ff");
    const std::string id = NewUuid();
    EXPECT_THAT(id, testing::MatchesRegex(
                        "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewUuid(), id);
}

}  // namespace
}  // namespace zidu::server
