#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace zidu {

// A PostgreSQL server of its own, in a temporary folder and on a Unix socket there, which a test
// may stop and start again without disturbing the others' server. Run as root, its programs run
// as the postgres user. Throws when PostgreSQL is not installed or does not start.
class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // Waits until it has stopped, or started and answers.
    void Stop();
    void Start();

    // postgresql://... of its database "postgres".
    const std::string& address() const { return address_; }

private:
    void Run(const QString& program, const QStringList& arguments) const;

    QTemporaryDir folder_;
    QString programs_;
    std::string address_;
};

}  // namespace zidu
