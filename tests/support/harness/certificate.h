#pragma once

#include <QString>

namespace zidu {

// A new key and a certificate of it, signed by itself, for `certifiedFor` ("IP:127.0.0.1" or
// "DNS:name"), made with the openssl command in `folder`. Throws when it cannot.
struct Certificate {
    QString key;
    QString certificate;
};
Certificate MakeCertificate(const QString& folder, const QString& certifiedFor);

}  // namespace zidu
