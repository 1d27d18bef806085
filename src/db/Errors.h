#pragma once

#include "base/Failure.h"

struct sqlite3;

namespace zeb::db {

/// One of SQLite's results under our own number, described in Russian; SQLite's words are added where they
/// tell more.
Failure failureOf(int code, const char* detail);

/// The same for the connection's last error.
Failure lastFailure(sqlite3* connection);

} // namespace zeb::db
