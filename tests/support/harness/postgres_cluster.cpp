/*
 * Runs PostgreSQL's own programs to create, start and stop a server whose data, log and socket all
 * lie in one temporary folder. Every program goes through Run(), which waits for it and turns a
 * failure into an exception.
 */
#include "support/harness/postgres_cluster.h"

#include <unistd.h>

#include <QCollator>
#include <QDir>
#include <QProcess>
#include <algorithm>
#include <stdexcept>

#include "support/harness/patience.h"

namespace zidu {
namespace {

// The newest installed version's.
QString ProgramsFolder() {
    QStringList versions = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    numeric.setNumericMode(true);
    // Numeric order puts 9 before 16, where plain text order would take 9 for the newest.
    std::ranges::sort(versions, numeric);
    if (versions.isEmpty()) {
        throw std::runtime_error("PostgreSQL is not installed; run scripts/setup");
    }
    return "/usr/lib/postgresql/" + versions.back() + "/bin/";
}

}  // namespace

PostgresCluster::PostgresCluster() : programs_(ProgramsFolder()) {
    if (::geteuid() == 0) {
        // PostgreSQL refuses to run as root, so the postgres user must own the folder before
        // initdb writes there.
        Run("chown", {"postgres:", folder_.path()});
    }
    address_ = "postgresql:///postgres?host=" + folder_.path().toStdString() + "&user=postgres";
    Run(programs_ + "initdb", {"-D", folder_.filePath("data"), "-U", "postgres", "--auth=trust",
                               "-E", "UTF8", "--no-sync"});
    Start();
}

PostgresCluster::~PostgresCluster() {
    try {
        // An immediate stop skips the orderly shutdown, as the data goes with the folder. A
        // destructor must not throw, so the failure of a second stop ends here.
        Run(programs_ + "pg_ctl", {"-D", folder_.filePath("data"), "-m", "immediate", "stop"});
    } catch (const std::exception&) {
        // Stopped already.
    }
}

void PostgresCluster::Stop() {
    Run(programs_ + "pg_ctl", {"-D", folder_.filePath("data"), "-m", "fast", "-w", "stop"});
}

void PostgresCluster::Start() {
    Run(programs_ + "pg_ctl",
        {"-D", folder_.filePath("data"), "-l", folder_.filePath("log"), "-w", "start", "-o",
         "-c listen_addresses='' -c unix_socket_directories='" + folder_.path() +
             "' -c fsync=off"});
}

void PostgresCluster::Run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    // Only root may give a folder away, so chown keeps root's rights.
    if (::geteuid() == 0 && program != "chown") {
        process.start("runuser", QStringList{"-u", "postgres", "--", program} + arguments);
    } else {
        process.start(program, arguments);
    }
    // The wait also fails when the program could not be started or ran out of time.
    if (!process.waitForFinished(kPatienceMs) || process.exitCode() != 0) {
        throw std::runtime_error(
            (program + " failed: " + process.readAllStandardError()).toStdString());
    }
}

}  // namespace zidu
