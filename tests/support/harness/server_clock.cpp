/*
 * Lets a test move time for a real server process and the virtual devices together. Arguments
 * names the offset file for the server's command line, and each Advance rewrites that file and
 * then moves the devices by the same span.
 */
#include "support/harness/server_clock.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/clock.h"

namespace zidu {

ServerClock::ServerClock(std::shared_ptr<VirtualWallClock> devices) : devices_(std::move(devices)) {
    devices_->now = std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

QStringList ServerClock::Arguments() const {
    return {"--clock-offset-file", folder_.filePath("offset")};
}

void ServerClock::Advance(int hours) { Advance(std::chrono::hours(hours)); }

void ServerClock::Advance(std::chrono::seconds span) {
    // The file holds the total, not the step: advancing by one hour twice writes 3600000 and then
    // 7200000. The temporary stream closes at the end of its statement, so the offset is written
    // before the devices move.
    ahead_ += span;
    // In milliseconds.
    std::ofstream(folder_.filePath("offset").toStdString())
        << std::chrono::milliseconds(ahead_).count();
    devices_->Advance(span);
}

QStringList BoardsServerArguments(const QTemporaryDir& folder) {
    using nlohmann::json;
    // Dumped to text below, because each title data value is itself a string of JSON.
    const json boards = {{"zidu_weekly", {{"operator", "incr"}, {"reset", "weekly"}}},
                         {"zidu_monthly", {{"operator", "incr"}, {"reset", "monthly"}}},
                         {"zidu_global", {{"operator", "set"}, {"reset", "never"}}}};
    std::ofstream(folder.filePath("title.json").toStdString()) << json{
        {"Leaderboards", boards.dump()},
        {"OnlineGame", R"({"isEnable": true, "version": ""})"}}.dump();
    return {"--title-data", folder.filePath("title.json"), "--token-lifetime-s",
            "315360000",    "--max-calls-per-second",      "100000"};
}

}  // namespace zidu
