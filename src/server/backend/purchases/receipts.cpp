/*
 * Loads an Ed25519 key from a hex seed file and signs text with it. FromKeyFile derives the public
 * key once and keeps its base64 form beside the private key, which each call of Sign then uses
 * with a context of its own.
 */
#include "server/backend/purchases/receipts.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "server/backend/accounts/tokens.h"

namespace zidu::server {
namespace {

constexpr size_t kSeedBytes = 32;
constexpr size_t kSignatureBytes = 64;

// Two digits make one byte, so "0aff" gives 0x0a and 0xff; stoi throws on a pair that does not
// start with a hex digit.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

}  // namespace

struct Receipts::Key {
    // Null until the key is made; freeing null does nothing, so a failed load cleans up the same
    // way.
    EVP_PKEY* key = nullptr;
    ~Key() { EVP_PKEY_free(key); }
};

Receipts::Receipts(std::unique_ptr<Key> key, std::string publicKey)
    : key_(std::move(key)), publicKey_(std::move(publicKey)) {}
// Defaulted here, where Key is complete, because unique_ptr needs the whole type to delete it.
Receipts::~Receipts() = default;
Receipts::Receipts(Receipts&&) noexcept = default;

Receipts Receipts::FromKeyFile(const std::string& keyFile) {
    const std::string seed = FromHex(OwnerOnlyKey(keyFile));
    auto key = std::make_unique<Key>();
    key->key = EVP_PKEY_new_raw_private_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(seed.data()), kSeedBytes);
    std::array<unsigned char, kSeedBytes> raw{};
    size_t length = raw.size();
    if (key->key == nullptr || EVP_PKEY_get_raw_public_key(key->key, raw.data(), &length) != 1) {
        throw std::runtime_error(fmt::format("{} holds no signing key", keyFile));
    }
    // Four characters for every three bytes begun: 32 bytes give 4 * 11 = 44. EVP_EncodeBlock also
    // writes a closing null, which lands on the string's own terminator and is not in the count it
    // returns.
    std::string encoded(4 * ((length + 2) / 3), '\0');
    encoded.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), raw.data(),
                                   static_cast<int>(length)));
    return Receipts(std::move(key), std::move(encoded));
}

std::string Receipts::Sign(std::string_view text) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    std::array<unsigned char, kSignatureBytes> signature{};
    size_t length = signature.size();
    const bool signedIt =
        context != nullptr &&
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key_->key) == 1 &&
        EVP_DigestSign(context, signature.data(), &length,
                       reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
    // Freed before the check, so that the throw does not leak it.
    EVP_MD_CTX_free(context);
    if (!signedIt) {
        throw std::runtime_error("A receipt could not be signed");
    }
    return Base64Url({reinterpret_cast<const char*>(signature.data()), length});
}

}  // namespace zidu::server
