/*
 * Turns the arguments, with environment variables and defaults behind them, into a CommandLine, or
 * throws a runtime_error whose text is meant for the player. ReadCommandLine declares the options,
 * lets Qt parse them, answers help and version, and only then passes the values through the
 * converters above it. These stop at the first bad value through Refuse, so the caller gets either
 * a complete result or none.
 */
#include "app/host/command_line.h"

#include <fmt/core.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <stdexcept>

#include "protocol/messages.h"

namespace zidu {
namespace {

// `problem` must be a whole sentence, since the hint about the help is joined on after it. As this
// never returns, callers need no branch for what follows a refusal.
[[noreturn]] void Refuse(const QString& problem) {
    throw std::runtime_error(fmt::format("{} See zidu --help.", problem.toStdString()));
}

std::filesystem::path Folder(const QCommandLineParser& parser, const QCommandLineOption& option) {
    // `--data-dir=` with nothing after it is refused. An option that is not given falls through to
    // its default: the standard folder for the data, and an empty path for the assets, which have
    // none.
    if (parser.isSet(option) && parser.value(option).isEmpty()) {
        Refuse("--" + option.names().front() + " needs a folder.");
    }
    return QFile::encodeName(parser.value(option)).toStdString();
}

QUrl ServerUrl(const QString& text) {
    QUrl url(text, QUrl::StrictMode);
    // The host is checked as well as the scheme because `localhost:9000` parses too, with
    // `localhost` as its scheme and no host.
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "ws" && url.scheme() != "wss")) {
        Refuse("The server's address must look like ws://HOST:PORT or wss://HOST:PORT.");
    }
    return url;
}

QUrl WebUrl(const QString& text) {
    QUrl url(text, QUrl::StrictMode);
    if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        Refuse("An address to check must begin with http:// or https://.");
    }
    return url;
}

QList<QSslCertificate> Authorities(const QString& file) {
    QFile pem(file);
    if (!pem.open(QIODevice::ReadOnly)) {
        Refuse("Cannot read the certificate authorities '" + file + "': " + pem.errorString() +
               ".");
    }
    const QList<QSslCertificate> authorities = QSslCertificate::fromData(pem.readAll());
    // fromData reports a file without certificates as an empty list, not as an error, so a wrong
    // file would otherwise go unnoticed.
    if (authorities.isEmpty()) {
        Refuse("There is no PEM certificate in '" + file + "'.");
    }
    return authorities;
}

// A server started here with its default data folder writes its public key beside its private
// one, which the game never reads.
QString DefaultStorePublicKey() {
    if (!qEnvironmentVariableIsEmpty("ZIDU_STORE_PUBLIC_KEY")) {
        return qEnvironmentVariable("ZIDU_STORE_PUBLIC_KEY");
    }
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/player the key is then looked for in
    // /home/player/.local/share/zidu-server/receipt-key.pub.
    const QString data = qEnvironmentVariableIsEmpty("XDG_DATA_HOME")
                             ? qEnvironmentVariable("HOME") + "/.local/share"
                             : qEnvironmentVariable("XDG_DATA_HOME");
    QFile file(data + "/zidu-server/receipt-key.pub");
    // A file that cannot be opened is no error here, since this is only a default. At most 128
    // bytes are read, and the trim drops the line end.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(128)).trimmed() : QString();
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
    // Qt needs an application object for the arguments and the standard folder. It allows one at a
    // time and this one goes on return, so the game's own must be made after this call.
    const QCoreApplication qt(argc, argv);
    const QString standardFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    const QCommandLineOption version({"v", "version"}, "Shows the version.");
    const QCommandLineOption dataDir("data-dir", "The player's folder. Default: " + standardFolder,
                                     "DIR", standardFolder);
    const QCommandLineOption assets(
        "assets", "Files in this folder replace the built-in assets of the same name.", "DIR");
    const QString localServer = QString("ws://127.0.0.1:%1").arg(wire::kDefaultPort);
    // The variable serves as the option's default, so its value passes through ServerUrl like a
    // typed one, and a bad address there is refused too.
    const QCommandLineOption server(
        "server", "The room server, ws:// or wss://. Default: $ZIDU_SERVER, else " + localServer,
        "URL",
        qEnvironmentVariableIsEmpty("ZIDU_SERVER") ? localServer
                                                   : qEnvironmentVariable("ZIDU_SERVER"));
    const QCommandLineOption cacert(
        "cacert",
        "Also trust the certificate authorities in this PEM file, for a wss:// server whose "
        "certificate the system's do not sign.",
        "FILE");
    const QCommandLineOption serverKey(
        "server-key", "The backend's server key, as the server is set. Default: defaultkey", "KEY",
        "defaultkey");
    const QCommandLineOption storeKey(
        "store-public-key",
        "The public key of the store's receipts, as the server prints it. Default: "
        "$ZIDU_STORE_PUBLIC_KEY, else the key of a server on this computer with its default "
        "data folder",
        "KEY", DefaultStorePublicKey());
    const QCommandLineOption checkUrl(
        "check-url", "An address for the internet check; may be repeated. Default: the server.",
        "URL");

    QCommandLineParser parser;
    parser.setApplicationDescription("Zidu, the card game of trumps and tricks for two teams.");
    parser.addOptions(
        {help, version, dataDir, assets, server, cacert, serverKey, storeKey, checkUrl});
    // parse() leaves the error to us, where process() would print it and exit.
    if (!parser.parse(QCoreApplication::arguments())) {
        Refuse(parser.errorText());
    }
    // showHelp and showVersion end the process, so nothing below runs after them. An unknown
    // option beside `--help` has already been refused above, while a stray argument beside it
    // still gets the help.
    if (parser.isSet(help)) {
        parser.showHelp();
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    if (!parser.positionalArguments().isEmpty()) {
        Refuse("Unexpected argument '" + parser.positionalArguments().front() + "'.");
    }

    CommandLine line{.dataFolder = Folder(parser, dataDir),
                     .assetOverrides = Folder(parser, assets),
                     .server = ServerUrl(parser.value(server)),
                     .serverKey = parser.value(serverKey).toStdString(),
                     .storePublicKey = parser.value(storeKey).trimmed().toStdString()};
    // Only an assets folder that was named must exist. The data folder is passed on whether it
    // exists or not.
    if (parser.isSet(assets) && !is_directory(line.assetOverrides)) {
        Refuse("There is no folder '" + parser.value(assets) + "'.");
    }
    if (parser.isSet(cacert)) {
        line.authorities = Authorities(parser.value(cacert));
    }
    // Addresses keep the order in which they were typed. The option has no default value, so
    // without it the list stays empty.
    for (const QString& address : parser.values(checkUrl)) {
        line.internetChecks.push_back(WebUrl(address));
    }
    return line;
}

}  // namespace zidu
