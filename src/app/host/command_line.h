#pragma once

#include <QList>
#include <QSslCertificate>
#include <QUrl>
#include <filesystem>
#include <string>
#include <vector>

namespace zidu {

struct CommandLine {
    std::filesystem::path dataFolder;
    std::filesystem::path assetOverrides;
    QUrl server;
    // Trusted beside the system's authorities, for a server whose certificate they do not sign.
    QList<QSslCertificate> authorities;
    std::string serverKey;  // what the backend asks of a sign-in; the server's setting of that name
    std::vector<QUrl> internetChecks;  // none means the server
    std::string storePublicKey;        // of the store's receipts
};

// Needs no display. Ends the process after --help and --version, and throws, with a message for
// the player, on anything that it does not understand.
CommandLine ReadCommandLine(int argc, char** argv);

}  // namespace zidu
