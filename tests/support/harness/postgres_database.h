#pragma once

#include <optional>
#include <string>

namespace zidu {

// A fresh database on the PostgreSQL server that scripts/with-postgres started, dropped at the end.
// Its address is in ZIDU_TEST_POSTGRES; without it there is none.
class PostgresDatabase {
public:
    static std::optional<std::string> ServerAddress();

    PostgresDatabase();
    ~PostgresDatabase();
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    // postgresql://... of this database.
    const std::string& address() const { return address_; }

private:
    std::string name_;
    std::string address_;
};

}  // namespace zidu
