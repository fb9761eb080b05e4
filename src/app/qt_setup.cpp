#include "app/qt_setup.h"

#include <QCoreApplication>

#include "platform/engine/log.h"

namespace zidu {
namespace {

// The engine puts the place in its text, and console.warn() in the context.
bool ComesFromQml(const QMessageLogContext& context, const QString& message) {
    return message.contains("qrc:") || QLatin1String(context.file).startsWith(u"qrc:");
}

void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // Qt aborts next, so a sink that only gathers lines would never show this one.
        fmt::print(stderr, "error: {}\n", message.toStdString());
        return;
    }
    const bool isDefect = type == QtCriticalMsg || ComesFromQml(context, message);
    Log::Write(isDefect               ? LogLevel::Error
               : type == QtWarningMsg ? LogLevel::Warning
                                      : LogLevel::Info,
               message.toStdString());
}

}  // namespace

void PrepareQt() {
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(LogQtMessage);
    QCoreApplication::setApplicationName("zidu");
    QCoreApplication::setApplicationVersion(ZIDU_VERSION);
}

}  // namespace zidu
