#include "server/store/store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "server/store/migrations.h"

namespace zidu::server {

const Value& Row::At(size_t column) const {
    if (column >= values_.size()) {
        throw std::out_of_range(fmt::format("no column {} in a row of {}", column, values_.size()));
    }
    return values_[column];
}

std::int64_t Row::Int(size_t column) const {
    if (const auto* number = std::get_if<std::int64_t>(&At(column))) {
        return *number;
    }
    if (const auto* text = std::get_if<std::string>(&At(column))) {
        return std::stoll(*text);
    }
    throw std::runtime_error(fmt::format("column {} is null", column));
}

Store::Condition Store::StartsWith(std::string_view column, const std::string& prefix) const {
    if (engine() == Engine::kSqlite) {
        // SQLite compares texts as bytes, and 0xFF never occurs in UTF-8: a range that its index
        // of the column reads in order.
        return {.sql = fmt::format("{0} >= ? AND {0} < ?", column),
                .parameters = {prefix, prefix + '\xff'},
                .order = std::string(column)};
    }
    // PostgreSQL's collation orders by language: the "C" collation, which its index of names
    // keeps too, compares as bytes. LIKE's wildcards in the prefix match only themselves.
    std::string pattern;
    for (const char c : prefix) {
        if (c == '%' || c == '_' || c == '\\') {
            pattern += '\\';
        }
        pattern += c;
    }
    return {.sql = fmt::format(R"({} COLLATE "C" LIKE ? ESCAPE '\')", column),
            .parameters = {pattern + '%'},
            .order = fmt::format(R"({} COLLATE "C")", column)};
}

std::string Row::Text(size_t column) const {
    if (const auto* number = std::get_if<std::int64_t>(&At(column))) {
        return std::to_string(*number);
    }
    const auto* text = std::get_if<std::string>(&At(column));
    return text ? *text : std::string();
}

Rows Store::Run(std::string_view sql, const std::vector<Value>& parameters) {
    Rows rows;
    Transact([&](Transaction& transaction) { rows = transaction.Query(sql, parameters); });
    return rows;
}

void Store::WriteTogether(const std::vector<Write>& writes) {
    Transact([&](Transaction& transaction) {
        for (const Write& write : writes) {
            transaction.Execute(write.sql, write.parameters);
        }
    });
}

Rows Store::Select(std::string_view sql, const std::vector<Value>& parameters) {
    Rows rows;
    Read([&](Transaction& transaction) { rows = transaction.Query(sql, parameters); });
    return rows;
}

std::optional<Row> Transaction::QueryOne(std::string_view sql,
                                         const std::vector<Value>& parameters) {
    Rows rows = Query(sql, parameters);
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::move(rows.front());
}

std::unique_ptr<Store> OpenStore(const std::string& database, const std::string& dataFolder,
                                 int connections) {
    std::unique_ptr<Store> store;
    // It also holds the session key, whichever the engine. Each missing folder is made
    // owner-only from the start, whatever the umask.
    std::filesystem::path made;
    for (const auto& part : std::filesystem::path(dataFolder)) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            throw std::runtime_error(
                fmt::format("Cannot make {}: {}", made.string(), std::strerror(errno)));
        }
    }
    std::filesystem::permissions(dataFolder, std::filesystem::perms::owner_all);
    if (database.empty()) {
        const std::string file = (std::filesystem::path(dataFolder) / "zidu.db").string();
        // SQLite gives its journal files the database's mode, so owner-only from the start.
        if (const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            made >= 0) {
            ::close(made);
        }
        store = OpenSqlite(file, connections);
    } else if (database.starts_with("postgresql://") || database.starts_with("postgres://")) {
        store = OpenPostgres(database, connections);
    } else {
        throw std::invalid_argument("--database takes a postgresql:// address");
    }
    Migrate(*store);
    store->Warm();
    return store;
}

}  // namespace zidu::server
