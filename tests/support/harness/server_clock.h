#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

namespace zidu {

class VirtualWallClock;

// The real server's clock and the devices' wall clock, moving together. The devices start at the
// real time, which the server keeps; the server reads how far it is ahead from a file.
class ServerClock {
public:
    explicit ServerClock(std::shared_ptr<VirtualWallClock> devices);

    // The server's options that make it read that file.
    QStringList Arguments() const;
    // Moves both clocks on.
    void Advance(int hours);
    void Advance(std::chrono::seconds span);

private:
    std::shared_ptr<VirtualWallClock> devices_;
    QTemporaryDir folder_;
    std::chrono::seconds ahead_{};
};

// The options of a server whose title data, written into `folder`, has the game's three trophy
// boards and its online game on, for players who all come from loopback.
QStringList BoardsServerArguments(const QTemporaryDir& folder);

}  // namespace zidu
