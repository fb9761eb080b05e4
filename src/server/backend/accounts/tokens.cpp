#include "server/backend/accounts/tokens.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace zidu::server {
namespace {

constexpr size_t kKeyBytes = 32;
// An HMAC-SHA256 of 32 bytes in base64url.
constexpr size_t kSignatureLetters = (4 * 32 + 2) / 3;
// The most tokens that a thread keeps as genuine, or that wait for the checking threads: both are
// forgotten when full, and a token forgotten is only signed again.
constexpr size_t kMaxKnownTokens = 1024;

struct Genuine {
    std::string userId;
    std::int64_t expiry = 0;
};

std::atomic<std::uint64_t> lastSerial = 0;

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("no randomness");
    }
    return bytes;
}

// The two digits of a byte, where `at` points.
char* WriteHex(char* at, unsigned char byte) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    *at++ = kDigits[byte >> 4];
    *at++ = kDigits[byte & 0x0f];
    return at;
}

// base64url without padding: the text of `bytes`, after what `out` holds.
void AppendBase64Url(std::string& out, std::string_view bytes) {
    constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const size_t start = out.size();
    out.resize(start + (4 * bytes.size() + 2) / 3);
    char* at = out.data() + start;
    const auto* byte = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto write = [&](unsigned group, int letters) {
        for (int shift = 18; letters > 0; shift -= 6, --letters) {
            *at++ = kDigits[(group >> shift) & 0x3f];
        }
    };
    const auto* const wholeEnd = byte + bytes.size() / 3 * 3;
    for (; byte != wholeEnd; byte += 3) {
        write(byte[0] << 16 | byte[1] << 8 | byte[2], 4);
    }
    // A last group of one or two bytes gives two or three letters.
    switch (bytes.size() % 3) {
        case 1: write(byte[0] << 16, 2); break;
        case 2: write(byte[0] << 16 | byte[1] << 8, 3); break;
        default: break;
    }
}

}  // namespace

std::string Hex(std::string_view bytes) {
    std::string hex(2 * bytes.size(), '\0');
    char* at = hex.data();
    for (const char byte : bytes) {
        at = WriteHex(at, static_cast<unsigned char>(byte));
    }
    return hex;
}

Tokens Tokens::FromKeyFile(const std::string& keyFile) { return Tokens(OwnerOnlyKey(keyFile)); }

std::string OwnerOnlyKey(const std::string& keyFile) {
    // O_EXCL: whoever makes it first, another process or an earlier run, is the one kept.
    const int created = open(keyFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             S_IRUSR | S_IWUSR);
    if (created >= 0) {
        const std::string key = Hex(RandomBytes(kKeyBytes));
        const bool written =
            write(created, key.data(), key.size()) == std::ssize(key) && fsync(created) == 0;
        close(created);
        if (!written) {
            unlink(keyFile.c_str());
            throw std::runtime_error(fmt::format("Cannot write {}", keyFile));
        }
    }
    const int file = open(keyFile.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0) {
        throw std::runtime_error(fmt::format("Cannot read {}", keyFile));
    }
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 || status.st_uid != geteuid()) {
        close(file);
        throw std::runtime_error(
            fmt::format("{} must belong to this user and be readable by it alone", keyFile));
    }
    std::string key(2 * kKeyBytes, '\0');
    const auto read_bytes = read(file, key.data(), key.size());
    close(file);
    if (read_bytes != std::ssize(key)) {
        throw std::runtime_error(fmt::format("{} holds no key", keyFile));
    }
    return key;
}

struct Tokens::Issued {
    std::mutex mutex;
    std::vector<std::pair<std::string, Genuine>> tokens;
};

Tokens::Tokens(std::string key) : serial_(++lastSerial), issued_(std::make_shared<Issued>()) {
    EVP_MAC* mac = EVP_MAC_fetch(nullptr, OSSL_MAC_NAME_HMAC, nullptr);
    EVP_MAC_CTX* keyed = mac ? EVP_MAC_CTX_new(mac) : nullptr;
    EVP_MAC_free(mac);
    std::string digest = "SHA256";
    const std::array parameters = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest.data(), 0),
        OSSL_PARAM_construct_end()};
    if (!keyed || EVP_MAC_init(keyed, reinterpret_cast<const unsigned char*>(key.data()),
                               key.size(), parameters.data()) != 1) {
        EVP_MAC_CTX_free(keyed);
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    keyed_.reset(keyed, [](const evp_mac_ctx_st* context) {
        EVP_MAC_CTX_free(const_cast<EVP_MAC_CTX*>(context));
    });
}

void Tokens::Sign(std::string_view text, std::string& out) const {
    // Each thread keeps a copy of the keyed context and starts each signature from its key again,
    // which copies no context and allocates nothing. The copy is of one Tokens, told by its serial:
    // another may live where a destroyed one was.
    struct Keyed {
        std::uint64_t serial = 0;
        std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> context{nullptr,
                                                                          EVP_MAC_CTX_free};
    };
    thread_local Keyed mine;
    bool ready = false;
    if (mine.serial == serial_ && mine.context) {
        ready = EVP_MAC_init(mine.context.get(), nullptr, 0, nullptr) == 1;
    }
    if (!ready) {
        mine.context.reset(EVP_MAC_CTX_dup(keyed_.get()));
        mine.serial = mine.context ? serial_ : 0;
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    size_t length = 0;
    if (!mine.context ||
        EVP_MAC_update(mine.context.get(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size()) != 1 ||
        EVP_MAC_final(mine.context.get(), digest.data(), &length, digest.size()) != 1) {
        mine.context.reset();
        mine.serial = 0;
        throw std::runtime_error("A token cannot be signed");
    }
    AppendBase64Url(out, {reinterpret_cast<const char*>(digest.data()), length});
}

std::string Tokens::Issue(const std::string& userId, std::int64_t expirySeconds) const {
    // Written once, into room made for the whole token: the signed part, then its signature.
    std::array<char, std::numeric_limits<std::int64_t>::digits10 + 2> digits{};
    const std::string_view expiry(digits.data(),
                                  std::to_chars(digits.begin(), digits.end(), expirySeconds).ptr);
    std::string token;
    token.reserve(userId.size() + expiry.size() + 2 + kSignatureLetters);
    token.append(userId).append(1, '.').append(expiry);
    const size_t signedSize = token.size();
    token += '.';
    Sign(std::string_view(token).substr(0, signedSize), token);
    const std::lock_guard lock(issued_->mutex);
    if (issued_->tokens.size() >= kMaxKnownTokens) {
        issued_->tokens.clear();
    }
    issued_->tokens.emplace_back(token, Genuine{userId, expirySeconds});
    return token;
}

std::optional<std::string> Tokens::Check(std::string_view token, std::int64_t nowSeconds) const {
    // A player's calls bring the same token again and again, so each thread keeps those that it
    // found genuine or that were issued, with their users and expiries, and signs only a token
    // that it has not met: a forged one never goes in. Held for one Tokens, told by its serial.
    // Looked up by the caller's text, with no copy of it.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct Known {
        std::uint64_t serial = 0;
        std::unordered_map<std::string, Genuine, TextHash, std::equal_to<>> tokens;
    };
    thread_local Known known;
    if (known.serial != serial_) {
        known.tokens.clear();
        known.serial = serial_;
    }
    const auto keep = [&](std::string keptToken, Genuine genuine) {
        if (known.tokens.size() >= kMaxKnownTokens) {
            known.tokens.clear();
        }
        known.tokens.emplace(std::move(keptToken), std::move(genuine));
    };
    auto found = known.tokens.find(token);
    if (found == known.tokens.end()) {
        std::vector<std::pair<std::string, Genuine>> issued;
        {
            const std::lock_guard lock(issued_->mutex);
            issued.swap(issued_->tokens);
        }
        for (auto& [issuedToken, genuine] : issued) {
            keep(std::move(issuedToken), std::move(genuine));
        }
        found = known.tokens.find(token);
    }
    if (found != known.tokens.end()) {
        return found->second.expiry > nowSeconds ? std::optional(found->second.userId)
                                                 : std::nullopt;
    }
    const size_t signature = token.rfind('.');
    if (signature == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view signedPart = token.substr(0, signature);
    std::string expected;
    try {
        Sign(signedPart, expected);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    const std::string_view given = token.substr(signature + 1);
    if (given.size() != expected.size() ||
        CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0) {
        return std::nullopt;
    }
    const size_t dot = signedPart.rfind('.');
    std::int64_t expiry = 0;
    const std::string_view expiryText = signedPart.substr(dot + 1);
    if (dot == std::string_view::npos ||
        std::from_chars(expiryText.begin(), expiryText.end(), expiry).ec != std::errc{} ||
        expiry <= nowSeconds) {
        return std::nullopt;
    }
    std::string userId(signedPart.substr(0, dot));
    keep(std::string(token), Genuine{userId, expiry});
    return userId;
}

std::string Sha256Hex(std::string_view text) {
    // Fetched once: the one-shot SHA256() looks the algorithm up, under a lock, at every call. Each
    // thread keeps a context too, which a digest starts again rather than allocating its own.
    static const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> kSha256(
        EVP_MD_fetch(nullptr, "SHA256", nullptr), EVP_MD_free);
    thread_local const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(
        EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!kSha256 || !context || EVP_DigestInit_ex2(context.get(), kSha256.get(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return Hex({reinterpret_cast<const char*>(digest.data()), digest.size()});
}

namespace {

using UuidBytes = std::array<unsigned char, 16>;

// 16 bytes drawn from a block of random bytes that each thread takes from the generator at once:
// a draw of the generator costs about as much for 16 bytes as for a thousand.
UuidBytes RandomUuidBytes() {
    UuidBytes bytes{};
    constexpr size_t kBlock = 64 * bytes.size();
    thread_local std::string block;
    thread_local size_t used = kBlock;
    if (used == kBlock) {
        block = RandomBytes(kBlock);
        used = 0;
    }
    std::memcpy(bytes.data(), block.data() + used, bytes.size());
    used += bytes.size();
    return bytes;
}

std::string UuidOf(UuidBytes& bytes, unsigned version) {
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | (version << 4));
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    std::string uuid(2 * bytes.size() + 4, '-');
    char* at = uuid.data();
    for (size_t index = 0; index < bytes.size(); ++index) {
        // The dashes, already in place, before the 5th, 7th, 9th and 11th bytes.
        at += index == 4 || index == 6 || index == 8 || index == 10;
        at = WriteHex(at, bytes[index]);
    }
    return uuid;
}

}  // namespace

std::string NewUuid() {
    UuidBytes bytes = RandomUuidBytes();
    return UuidOf(bytes, 4);
}

std::string NewTimeOrderedUuid(std::int64_t ms) {
    UuidBytes bytes = RandomUuidBytes();
    constexpr int kTimeBytes = 6;
    for (int at = 0; at < kTimeBytes; ++at) {
        bytes[at] = static_cast<unsigned char>(ms >> (8 * (kTimeBytes - 1 - at)));
    }
    return UuidOf(bytes, 7);
}

std::string Base64Url(std::string_view bytes) {
    std::string encoded;
    AppendBase64Url(encoded, bytes);
    return encoded;
}

}  // namespace zidu::server
