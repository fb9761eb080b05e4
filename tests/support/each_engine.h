#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "server/store/store.h"
#include "support/harness/postgres_database.h"

namespace zidu::server {

// Runs `test` with a store of `connections` on SQLite, in a folder of its own, and then with one on
// a PostgreSQL database of its own, each failure traced by its engine's name.
inline void OnEachEngine(int connections,
                         const std::function<void(Store& store, bool postgres)>& test) {
    QTemporaryDir folder;
    for (const bool postgres : {false, true}) {
        SCOPED_TRACE(postgres ? "PostgreSQL" : "SQLite");
        std::optional<PostgresDatabase> database;
        if (postgres) {
            database.emplace();
        }
        const auto store =
            OpenStore(postgres ? database->address() : "",
                      folder.filePath(postgres ? "p" : "s").toStdString(), connections);
        test(*store, postgres);
    }
}

}  // namespace zidu::server
