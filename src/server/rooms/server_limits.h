#pragma once

#include <chrono>

#include "protocol/messages.h"

namespace zidu::server {

// Everything that a peer can make the server hold or do is bounded here. Each limit has a
// command-line option, whose line in `--help` says what it bounds.
struct Limits {
    int connections = 16'000;
    int connectionsPerAddress = 256;  // a carrier puts many phones behind one address
    // Past those two, a few more are read, so that a server that is only full answers /health and
    // says that it is full rather than look unreachable.
    int overflowConnections = 256;
    int overflowPerAddress = 4;
    int handshakeMs = 5'000;
    int silenceMs = std::chrono::milliseconds(wire::kMaxSilence).count();

    // A deal, the game's largest message, is under 2 KB; a client sends at most one a frame.
    int messageBytes = 16 * 1024;
    int messagesPerSecond = 100;
    int bytesPerSecond = 32 * 1024;
    int queuedBytes = 128 * 1024;

    // An abandoned room lives on for its time-to-live, so these count the rooms that still exist.
    // A client that does not say who it is gets a new user with every connection: only its
    // address holds it back.
    int rooms = 16'000;
    int roomsPerUser = 16;
    int roomsPerAddress = 256;  // one for each connection that an address may have
    // The last of `rooms` go only to addresses holding fewer than `roomsPerUser`, so that the few
    // who hold most cannot take all.
    int roomsKeptFree = 4'000;
    int playersPerRoom = 8;
    int ttlMs = 300'000;

    // A match fills about 60 keys and 2 KB.
    int keyBytes = 64;
    int valueBytes = 1024;
    int roomProperties = 128;
    int roomPropertyBytes = 16 * 1024;
    int playerProperties = 16;
    int playerPropertyBytes = 1024;
};

}  // namespace zidu::server
