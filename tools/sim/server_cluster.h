#pragma once

#include <QTemporaryDir>
#include <QUrl>
#include <deque>
#include <vector>

#include "support/harness/postgres_cluster.h"
#include "support/harness/server_process.h"

namespace zidu::sim {

// Real zidu-server processes on a PostgreSQL server of their own, sharing its rooms as the
// processes of one server do. Their limits on speed are far above the virtual clock's pace.
class ServerCluster {
public:
    explicit ServerCluster(int count);

    // Of the processes, by number from 0.
    const std::vector<QUrl>& urls() const { return urls_; }

private:
    PostgresCluster postgres_;
    QTemporaryDir folder_;
    std::deque<ServerProcess> processes_;
    std::vector<QUrl> urls_;
};

}  // namespace zidu::sim
