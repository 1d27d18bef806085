#pragma once

#include <QString>

namespace zeb::db {

/// Call it before a new database takes this path. A program that was killed while writing leaves a journal
/// beside its file, and SQLite would roll that back into whatever bears the name next. The journal is rolled
/// back into its own file, if that is still there, and removed. Throws FileInUse while another program holds
/// the file that is there.
void settleJournal(const QString& path);

} // namespace zeb::db
