#pragma once

#include <string_view>

namespace zidu {

// Whether `signature` (base64url, as the server writes it) is the Ed25519 signature of `receipt`
// by the key whose raw 32 bytes `publicKey` holds in base64. Any malformed input reads as false.
bool ReceiptSignedBy(std::string_view publicKey, std::string_view receipt,
                     std::string_view signature);

}  // namespace zidu
