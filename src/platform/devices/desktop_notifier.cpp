/*
 * Posts every bus call to a worker object on a thread of its own, whose event loop takes them one
 * at a time in the order asked. Show and Clear therefore return at once, and the ids they share
 * need no lock.
 */
#include "platform/devices/desktop_notifier.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusReply>

namespace zidu {
namespace {

constexpr int kTimeoutMs = 2000;
constexpr uint kReplacesNone = 0;
constexpr int kDefaultExpiry = -1;

QDBusMessage Call(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.Notifications";
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, method);
    call.setArguments(arguments);
    // Blocks the worker's thread until the service replies, for two seconds at most once
    // connected.
    return QDBusConnection::sessionBus().call(call, QDBus::Block, kTimeoutMs);
}

}  // namespace

DesktopNotifier::DesktopNotifier() {
    worker_.moveToThread(&thread_);
    thread_.start();
}

DesktopNotifier::~DesktopNotifier() {
    // The wait keeps shown_ and worker_ alive until a call in progress has returned.
    thread_.quit();
    thread_.wait();
}

void DesktopNotifier::Show(const std::string& title, const std::string& body) {
    QMetaObject::invokeMethod(&worker_, [this, title, body] {
        const QString icon;
        const QStringList actions;
        const QVariantMap hints;
        const QDBusReply<uint> id =
            Call("Notify", {QString("Zidu"), kReplacesNone, icon, QString::fromStdString(title),
                            QString::fromStdString(body), actions, hints, kDefaultExpiry});
        // A failed call gives an invalid reply, and so no id to close later.
        if (id.isValid()) {
            shown_.push_back(id.value());
        }
    });
}

void DesktopNotifier::Clear() {
    QMetaObject::invokeMethod(&worker_, [this] {
        // Taking the ids empties the list, so a second Clear does not close them again.
        for (const uint id : std::exchange(shown_, {})) {
            Call("CloseNotification", {id});
        }
    });
}

}  // namespace zidu
