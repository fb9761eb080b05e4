#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct evp_mac_ctx_st;

namespace zidu::server {

// Session tokens: "<user id>.<expiry in Unix seconds>.<HMAC-SHA256 of both, base64url>". The server
// keeps no list of them, so any process with the key checks any token.
class Tokens {
public:
    // The key lives in `keyFile`, readable by its owner alone; it is made once, and kept so that
    // tokens survive a restart.
    static Tokens FromKeyFile(const std::string& keyFile);
    explicit Tokens(std::string key);

    std::string Issue(const std::string& userId, std::int64_t expirySeconds) const;
    // The user, when the token is ours and unexpired at `nowSeconds`.
    std::optional<std::string> Check(std::string_view token, std::int64_t nowSeconds) const;

private:
    // The tokens issued since a checking thread last looked, which it takes as genuine without
    // signing them again: a sign-in's token is issued on a worker and checked on the network
    // thread.
    struct Issued;

    // Appends the signature of `text` to `out`, which `text` may lie in.
    void Sign(std::string_view text, std::string& out) const;

    // Keyed once: each signature starts from a copy, with no look-up of the algorithm or of the
    // key's pads. Never changed after, so threads share it.
    std::shared_ptr<const evp_mac_ctx_st> keyed_;
    std::uint64_t serial_;  // unique among the process's Tokens, for the threads' copies of keyed_
    std::shared_ptr<Issued> issued_;
};

// 32 random bytes in hexadecimal, kept in `keyFile`, which only its owner may read: made by the
// first process that asks, and read by every later one. Throws when the file is missing and cannot
// be made, is open to others, or holds no key.
std::string OwnerOnlyKey(const std::string& keyFile);
std::string Hex(std::string_view bytes);

// SHA-256 in lower-case hexadecimal: how the server keeps device ids.
std::string Sha256Hex(std::string_view text);
// 16 random bytes in the 8-4-4-4-12 form.
std::string NewUuid();
// The same form, whose first 48 bits are `ms` and the rest random but for the version 7: ids made
// one after another lie side by side in an index, so that a write of many of them changes a page
// or two of it rather than a page each. It tells when it was made, to the millisecond.
std::string NewTimeOrderedUuid(std::int64_t ms);
std::string Base64Url(std::string_view bytes);

}  // namespace zidu::server
