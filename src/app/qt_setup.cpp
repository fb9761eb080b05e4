#include "app/qt_setup.h"

#include <QCoreApplication>

#include "platform/engine/log.h"

namespace zidu {
namespace {

void LogQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    const bool isDefect = type == QtCriticalMsg || type == QtFatalMsg || message.contains("qrc:");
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
