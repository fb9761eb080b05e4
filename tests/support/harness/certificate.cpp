/*
 * Runs the openssl command to write a key and a self-signed certificate as two PEM files, and
 * returns their paths.
 */
#include "support/harness/certificate.h"

#include <QDir>
#include <QProcess>
#include <stdexcept>

#include "support/harness/patience.h"

namespace zidu {

Certificate MakeCertificate(const QString& folder, const QString& certifiedFor) {
    const Certificate made{QDir(folder).filePath("key.pem"),
                           QDir(folder).filePath("certificate.pem")};
    QProcess openssl;
    // With -nodes the key is stored unencrypted, so no passphrase is asked for.
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-subj", "/CN=test", "-addext", "subjectAltName=" + certifiedFor,
                   "-keyout", made.key, "-out", made.certificate});
    // The wait also fails when openssl cannot be started; the exit code counts only once it has
    // finished.
    if (!openssl.waitForFinished(kPatienceMs) || openssl.exitCode() != 0) {
        throw std::runtime_error("openssl could not make a certificate");
    }
    return made;
}

}  // namespace zidu
