#pragma once

#include <string>

namespace zidu::server {

// What the backend lets one caller make it hold or do, beside the connection limits that it
// shares with the rooms. Each has a command-line option, as the rooms' limits do.
struct BackendLimits {
    // A save file in base64 and its JSON, with room to spare.
    int requestBytes = 512 * 1024;
    int callsPerSecond = 50;  // from one address, with a burst
    // Backend sockets, each a signed-in player. Past them, a player's first socket takes the place
    // of another's extra one, so that those who hold several cannot keep a newcomer out.
    int sockets = 8'000;
    int socketsPerUser = 2;  // a second device; a third ends the oldest
    // A phone that went away without a close holds its socket until the server notices. One that
    // is silent for half of this is pinged, and closed when nothing has come at all by the end of
    // it: neither a whole message nor a pong, whatever bytes trickled in.
    int socketSilenceMs = 30'000;
    int socketMessageBytes = 16 * 1024;
    int socketMessagesPerSecond = 20;
    // What a player's analytics may hold in the database: the newest events, this many at most,
    // each for this long after it came. Past either, the oldest are deleted, so that neither a
    // player who sends without end nor the years fill the disk.
    int analyticsEventsPerUser = 10'000;
    int analyticsHours = 30 * 24;
    // Also the calls that run at once. A call that writes waits for a commit that several share,
    // so fewer would leave the database idle behind calls that only wait.
    int connectionsToDatabase = 16;
};

// What the operator gives the backend.
struct BackendSettings {
    std::string database;    // empty for SQLite in the data folder
    std::string dataFolder;  // also where the session key lives
    // Every process that shares a database must sign with one key: empty for "session-key" in
    // the data folder.
    std::string sessionKeyFile;
    // Likewise the key that signs the store's receipts, which the game checks against one public
    // key: empty for "receipt-key" in the data folder.
    std::string receiptKeyFile;
    std::string titleDataFile;
    std::string serverKey = "defaultkey";  // the game's copy is its setting of the same name
    int tokenLifetimeSeconds = 14 * 24 * 3600;
    // Added to the wall clock; tests move time by rewriting it.
    std::string clockOffsetFile;
    BackendLimits limits;
};

}  // namespace zidu::server
