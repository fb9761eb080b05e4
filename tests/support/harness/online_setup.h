#pragma once

class QUrl;

namespace zidu {

class Client;

// Rooms of two people against two bots, from the client's next start on.
void UseHalalMode(Client& client);

// Signs in, from the client's next start on, to the backend of the server at that address, which
// keeps the default server key.
void SignInTo(Client& client, const QUrl& server);

// For a client whose game has loaded.
void GiveCoinsForAnyMap(Client& client);

}  // namespace zidu
