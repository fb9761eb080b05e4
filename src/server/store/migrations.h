#pragma once

#include <span>
#include <string_view>

#include "server/store/store.h"

namespace zidu::server {

// One step of the schema. Steps are never edited once released: a change is a new step.
struct Migration {
    int version;
    // For both engines; `SERIAL_KEY` stands for a key of increasing numbers.
    std::string_view sql;
    // What only PostgreSQL runs after it.
    std::string_view postgresOnly = {};
};

std::span<const Migration> Migrations();

// Applies the steps that the database lacks, each in a transaction of its own, up to `last`.
// Several processes may start at once on one database. Returns the version reached.
int Migrate(Store& store, int last = 0);

}  // namespace zidu::server
