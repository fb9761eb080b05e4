/*
 * Ties each client's id to a secret by SHA-256, so a claim is checked by hashing its secret again.
 * Identify returns a claim that matches, or else makes a new secret from the entropy it is handed.
 */
#include "server/rooms/identity.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace zidu::server {
namespace {

constexpr size_t kSecretDigits = 64;
// Half of the 32-byte hash, which makes an id of 32 hex digits.
constexpr size_t kIdBytes = 16;

std::string IdOf(const std::string& secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    if (!SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                hash.data())) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + kIdBytes, ""));
}

}  // namespace

std::uint64_t SecureBits() {
    std::uint64_t bits = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1) {
        throw std::runtime_error("The system has no random numbers");
    }
    return bits;
}

wire::Welcome Identify(const wire::Hello& claim, const Entropy& entropy) {
    if (claim.secret.size() == kSecretDigits && IdOf(claim.secret) == claim.userId) {
        return {claim.userId, claim.secret};
    }
    std::string secret;
    // Each round adds 16 digits, zeros in front included, so four rounds make exactly 64.
    while (secret.size() < kSecretDigits) {
        secret += fmt::format("{:016x}", entropy());
    }
    return {IdOf(secret), secret};
}

}  // namespace zidu::server
