#include "server/backend/accounts/tokens.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace zidu::server {
namespace {

// Devices are found by the hash that the database already holds: a change of its form would leave
// every player without an account.
// A thread's digests share one context, and its ids one block of random bytes, refilled as it
// runs out.
TEST(TokensTest, DeviceHashesAndUserIdsKeepTheirForm) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hex(std::string("\x00\x0f\xf0\xff", 4)), "000ff0ff");
    std::set<std::string> ids;
    for (int drawn = 0; drawn < 200; ++drawn) {
        const std::string id = NewUuid();
        EXPECT_THAT(id, testing::MatchesRegex(
                            "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 200);
}

// An id made later sorts after one made earlier, whatever their random bits, and ids of the same
// millisecond still differ.
TEST(TokensTest, TimeOrderedIdsSortByTheirMillisecond) {
    constexpr std::int64_t kMs = 0x0123'4567'89ab;
    const std::string first = NewTimeOrderedUuid(kMs);
    EXPECT_THAT(first,
                testing::MatchesRegex("01234567-89ab-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewTimeOrderedUuid(kMs), first);
    for (int drawn = 0; drawn < 50; ++drawn) {
        EXPECT_LT(first, NewTimeOrderedUuid(kMs + 1));
    }
}

// A thread keeps its keyed context between signatures, and the tokens that it found genuine: each
// signature must still start from its own key, a second Tokens on the same thread must never sign
// with the first one's nor take the tokens that the first one knows, and a known token still
// expires.
TEST(TokensTest, SignaturesOfTwoKeysOnOneThreadStayTheirOwn) {
    const auto a = std::make_unique<Tokens>("key-a");
    const Tokens b("key-b");
    const std::string ofA = "user-1.2000000000.yAH1QhfLBmlXAX7manWHPIpHwagTlbojoFmZp20Vc_0";
    const std::string ofB = "user-1.2000000000.Nmhyck1qh8aac04e-_Hbyo1NCiQh1NzdSHIpXmKpnPQ";
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a->Issue("user-1", 2'000'000'000), ofA);
        EXPECT_EQ(b.Issue("user-1", 2'000'000'000), ofB);
        EXPECT_EQ(a->Check(ofA, 1'000), "user-1");
        EXPECT_EQ(a->Check(ofB, 1'000), std::nullopt);
        EXPECT_EQ(b.Check(ofA, 1'000), std::nullopt);
    }
    EXPECT_EQ(a->Check(ofA, 2'000'000'000), std::nullopt);  // expired
    EXPECT_EQ(a->Check("user-1.2000000000.", 1'000), std::nullopt);
}

// A token whose user, expiry or signature is changed by a letter is refused, though the thread
// that checks it knows the one that was issued.
TEST(TokensTest, AChangedTokenIsRefused) {
    const Tokens tokens("key-a");
    const std::string issued = tokens.Issue("user-1", 2'000'000'000);
    ASSERT_EQ(tokens.Check(issued, 1'000), "user-1");
    for (const size_t changed : {size_t{5}, issued.find('.') + 1, issued.size() - 1}) {
        std::string token = issued;
        token[changed] = token[changed] == 'A' ? 'B' : 'A';
        EXPECT_EQ(tokens.Check(token, 1'000), std::nullopt) << token;
    }
}

// Receipts and tokens carry their signatures in base64url without padding.
TEST(TokensTest, Base64UrlSpellsEachLengthOfTheLastGroup) {
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},       {"foo", "Zm9v"},
        {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"\xfb\xff", "-_8"}, {"\xff\xff\xfe", "___-"}};
    for (const auto& [bytes, text] : kCases) {
        EXPECT_EQ(Base64Url(bytes), text);
    }
}

// A token is issued on a worker and checked on the network thread, which takes it as issued: as
// its own, with its expiry, and never as another key's.
TEST(TokensTest, ATokenIssuedOnOneThreadIsCheckedOnAnother) {
    const Tokens a("key-a");
    const Tokens b("key-b");
    const std::string token = a.Issue("user-2", 2'000'000'000);
    std::thread([&] {
        EXPECT_EQ(b.Check(token, 1'000), std::nullopt);
        EXPECT_EQ(a.Check(token, 2'000'000'000), std::nullopt);
        EXPECT_EQ(a.Check(token, 1'000), "user-2");
    }).join();
}

}  // namespace
}  // namespace zidu::server
