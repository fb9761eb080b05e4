#pragma once

namespace zidu {

class Client;

// Rooms of two people against two bots, from the client's next start on.
void UseHalalMode(Client& client);

// For a client whose game has loaded.
void GiveCoinsForAnyMap(Client& client);

}  // namespace zidu
