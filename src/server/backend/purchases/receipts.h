#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zidu::server {

// Signs the store's receipts with Ed25519. The game holds the public key and so tells a receipt of
// this server from a made-up one; the private key never leaves the server's data folder.
class Receipts {
public:
    // The key's 32-byte seed lives in `keyFile`, readable by its owner alone, made on first use.
    static Receipts FromKeyFile(const std::string& keyFile);
    ~Receipts();
    Receipts(Receipts&&) noexcept;

    // The 64-byte signature of `text`, base64url without padding. Ed25519 is deterministic: the
    // same text always gives the same signature.
    std::string Sign(std::string_view text) const;
    // The raw 32-byte public key in base64 (standard alphabet, padded), the form of the game's
    // `publicKey` setting.
    const std::string& publicKey() const { return publicKey_; }

private:
    struct Key;
    explicit Receipts(std::unique_ptr<Key> key, std::string publicKey);

    std::unique_ptr<Key> key_;
    std::string publicKey_;
};

}  // namespace zidu::server
