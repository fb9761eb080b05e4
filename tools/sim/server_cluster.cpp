/*
 * Starts the server processes in turn on one database with the same two key file paths, and
 * gathers their URLs.
 */
#include "sim/server_cluster.h"

namespace zidu::sim {

ServerCluster::ServerCluster(int count) {
    for (int each = 0; each < count; ++each) {
        // The URL is read only after construction, so urls_[i] belongs to processes_[i].
        processes_.emplace_back(
            QStringList{"--database", QString::fromStdString(postgres_.address()),
                        "--session-key-file", folder_.filePath("session-key"), "--receipt-key-file",
                        folder_.filePath("receipt-key"), "--max-messages-per-second", "1000000",
                        "--max-bytes-per-second", "1000000000", "--max-rooms-per-address", "100000",
                        "--max-rooms-per-user", "100000", "--max-calls-per-second", "100000"});
        urls_.push_back(processes_.back().url());
    }
}

}  // namespace zidu::sim
