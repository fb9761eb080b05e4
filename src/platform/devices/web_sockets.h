#pragma once

#include <QtGlobal>

class QObject;
class QWebSocket;

namespace zidu {

// A socket owned by `parent`, which deletes those not yet deleted when the event loop ends, that
// takes frames and messages of up to `maxMessageBytes`.
QWebSocket* NewWebSocket(QObject& parent, quint64 maxMessageBytes);

// Closes a socket and deletes it once its events are done. Its signals to `listener` are cut
// first, so that its own close is not reported there as a lost connection.
void LetGo(QWebSocket* socket, const QObject& listener);

}  // namespace zidu
