/*
 * Checks that a receipt was signed with the store's Ed25519 key. The key and signature are decoded
 * and measured first, and only then is OpenSSL loaded, once, and asked to verify. Malformed input,
 * a missing library or a missing function gives false, just as a wrong signature does.
 */
#include "monetisation/store/receipt_signature.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <QByteArray>
#include <string>
#include <type_traits>

#include "platform/engine/log.h"

namespace zidu {
namespace {

// OpenSSL's calls that a check makes. The library is opened for the first receipt, not with the
// game: mapped at start, it held 1.4 MB at the table, where no purchase is checked.
struct OpenSslCalls {
    decltype(&EVP_PKEY_new_raw_public_key) newKey = nullptr;
    decltype(&EVP_PKEY_free) freeKey = nullptr;
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_DigestVerifyInit) begin = nullptr;
    decltype(&EVP_DigestVerify) verify = nullptr;

    // One missing function is enough to refuse the whole set, so no null pointer is called.
    bool Found() const { return newKey && freeKey && newContext && freeContext && begin && verify; }
};

const OpenSslCalls& OpenSsl() {
    // The static runs its initialiser once, so a failed load is remembered too: later receipts are
    // refused without another try or log line.
    static const OpenSslCalls calls = [] {
        OpenSslCalls found;
        // The library of the headers it was built with, kept open for the process's life, as a
        // linked library would be.
        const std::string name = fmt::format("libcrypto.so.{}", OPENSSL_VERSION_MAJOR);
        void* library = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            Log::Error("No receipt can be checked: {}", ::dlerror());
            return found;
        }
        // The cast takes its type from the field, so each name must be paired with the field
        // declared from the same function. dlsym gives null for an unknown name, which Found
        // reports.
        const auto call = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                ::dlsym(library, name));
        };
        call(found.newKey, "EVP_PKEY_new_raw_public_key");
        call(found.freeKey, "EVP_PKEY_free");
        call(found.newContext, "EVP_MD_CTX_new");
        call(found.freeContext, "EVP_MD_CTX_free");
        call(found.begin, "EVP_DigestVerifyInit");
        call(found.verify, "EVP_DigestVerify");
        return found;
    }();
    return calls;
}

}  // namespace

bool ReceiptSignedBy(std::string_view publicKey, std::string_view receipt,
                     std::string_view signature) {
    // Ed25519 has fixed sizes: a key of 32 bytes is 44 base64 characters with padding, a signature
    // of 64 bytes is 86 without.
    constexpr qsizetype kKeyBytes = 32;
    constexpr qsizetype kSignatureBytes = 64;
    // The key uses the standard alphabet, the signature the URL one. Aborting on errors turns a
    // stray character into a refusal instead of skipping it.
    const auto keyResult = QByteArray::fromBase64Encoding(
        QByteArray(publicKey.data(), static_cast<qsizetype>(publicKey.size())),
        QByteArray::AbortOnBase64DecodingErrors);
    const auto signatureResult = QByteArray::fromBase64Encoding(
        QByteArray(signature.data(), static_cast<qsizetype>(signature.size())),
        QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals |
            QByteArray::AbortOnBase64DecodingErrors);
    if (!keyResult || !signatureResult) {
        return false;
    }
    const QByteArray& key = keyResult.decoded;
    const QByteArray& signatureBytes = signatureResult.decoded;
    if (key.size() != kKeyBytes || signatureBytes.size() != kSignatureBytes) {
        return false;
    }
    const OpenSslCalls& openSsl = OpenSsl();
    if (!openSsl.Found()) {
        return false;
    }
    EVP_PKEY* verifier = openSsl.newKey(EVP_PKEY_ED25519, nullptr,
                                        reinterpret_cast<const unsigned char*>(key.constData()),
                                        static_cast<size_t>(key.size()));
    EVP_MD_CTX* context = openSsl.newContext();
    // The order matters: each step needs the one before. The digest is null because Ed25519 does
    // its own hashing. Only 1 means success; comparing with it keeps negative error codes from
    // counting as true.
    const bool good =
        verifier != nullptr && context != nullptr &&
        openSsl.begin(context, nullptr, nullptr, nullptr, verifier) == 1 &&
        openSsl.verify(context, reinterpret_cast<const unsigned char*>(signatureBytes.constData()),
                       static_cast<size_t>(signatureBytes.size()),
                       reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size()) == 1;
    // Both calls accept null, so this also cleans up when a creation failed.
    openSsl.freeContext(context);
    openSsl.freeKey(verifier);
    return good;
}

}  // namespace zidu
