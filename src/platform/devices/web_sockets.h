#pragma once

#include <QtGlobal>

class QObject;
class QUrl;
class QWebSocket;

namespace zidu {

// A socket owned by `parent`, which deletes those not yet deleted when the event loop ends, that
// takes frames and messages of up to `maxMessageBytes`. It is made to open `address`.
QWebSocket* NewWebSocket(QObject& parent, quint64 maxMessageBytes, const QUrl& address);

// Closes a socket and deletes it once its events are done. Its signals to `listener` are cut
// first, so that its own close is not reported there as a lost connection.
void LetGo(QWebSocket* socket, const QObject& listener);

// Qt reads its default TLS settings as it makes each web socket, whatever its address, and that
// loads all its TLS plugins and OpenSSL with them: 4 MB, for a server on ws:// as much as on
// wss://. From this call on, Qt looks for no plugin, and so finds none for TLS, until a socket is
// made for wss:// (or AllowTls() is called). Call it once the display is open: its plugins are the
// only ones that the game loads. Qt's plugin folders are the process's, so this is for main.
void LoadTlsWhenFirstAsked();
// For wss:// and https://: Qt looks for plugins again, and loads TLS for the next socket or
// request.
void AllowTls();

}  // namespace zidu
