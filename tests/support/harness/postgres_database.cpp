/*
 * Creates a database under a name of its own on a shared server and drops it again. Both
 * statements go over short connections to the server's own address, while tests connect to the
 * address derived from it.
 */
#include "support/harness/postgres_database.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <pqxx/pqxx>
#include <stdexcept>

namespace zidu {
namespace {

// postgresql:///postgres?host=/tmp/x as postgresql:///<name>?host=/tmp/x.
std::string WithDatabase(const std::string& server, const std::string& name) {
    // The search starts behind "://", so in the example it finds the slash at 13 and the question
    // mark at 22, and swaps what lies between.
    const size_t path = server.find('/', server.find("://") + 3);
    const size_t end = server.find('?', path);
    return server.substr(0, path + 1) + name + (end == std::string::npos ? "" : server.substr(end));
}

}  // namespace

std::optional<std::string> PostgresDatabase::ServerAddress() {
    const char* address = std::getenv("ZIDU_TEST_POSTGRES");
    // Set but empty counts as not set.
    if (address == nullptr || *address == '\0') {
        return std::nullopt;
    }
    return address;
}

PostgresDatabase::PostgresDatabase() {
    const auto server = ServerAddress();
    if (!server) {
        throw std::runtime_error("ZIDU_TEST_POSTGRES is not set; run the tests with scripts/test");
    }
    static std::atomic<int> made = 0;
    // The process id keeps parallel test processes apart and the counter the databases within one:
    // process 812 makes zidu_test_812_1, then zidu_test_812_2.
    name_ = "zidu_test_" + std::to_string(::getpid()) + "_" + std::to_string(++made);
    pqxx::connection connection(*server);
    // PostgreSQL does not allow CREATE DATABASE inside a transaction.
    pqxx::nontransaction(connection).exec("CREATE DATABASE " + connection.quote_name(name_));
    address_ = WithDatabase(*server, name_);
}

PostgresDatabase::~PostgresDatabase() {
    try {
        pqxx::connection connection(*ServerAddress());
        // FORCE ends connections that are still open, which would otherwise block the drop.
        pqxx::nontransaction(connection)
            .exec("DROP DATABASE IF EXISTS " + connection.quote_name(name_) + " WITH (FORCE)");
    } catch (const std::exception&) {
        // The cluster goes at the end of the run anyway.
    }
}

}  // namespace zidu
