#include "monetisation/store/receipt_signature.h"

#include <openssl/evp.h>

#include <QByteArray>

namespace zidu {

bool ReceiptSignedBy(std::string_view publicKey, std::string_view receipt,
                     std::string_view signature) {
    constexpr qsizetype kKeyBytes = 32;
    constexpr qsizetype kSignatureBytes = 64;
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
    EVP_PKEY* verifier = EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
        static_cast<size_t>(key.size()));
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool good =
        verifier != nullptr && context != nullptr &&
        EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, verifier) == 1 &&
        EVP_DigestVerify(
            context, reinterpret_cast<const unsigned char*>(signatureBytes.constData()),
            static_cast<size_t>(signatureBytes.size()),
            reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size()) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(verifier);
    return good;
}

}  // namespace zidu
