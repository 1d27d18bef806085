#pragma once

#include "db/Database.h"

#include <vector>

// The one definition of a bank file's tables. docs/file-format.md says what the fields hold.

namespace zeb {

enum class FieldType { Counter, Boolean, Byte, Integer, Long, Single, Date, Text, Memo, LongBinary };

struct FieldDef {
    QString name;
    FieldType type;
    bool allowsEmpty = true; ///< of a Text field
    int size = 0;            ///< of a Text field, in characters; 0 is no limit
};

/// A counter is its table's key and needs no index.
struct IndexDef {
    QString field;
    bool unique = false;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;

    /// Letter case does not count, as in SQL. Throws for a name that the table does not have.
    const FieldDef& field(QStringView fieldName) const;
};

/// The 17 tables in the order of their creation.
const std::vector<TableDef>& bankSchema();

/// Letter case does not count, as in SQL. Throws for a name that the schema does not have.
const TableDef& tableDef(QStringView name);

/// Whether a column that a file declares with this type is a Text field, which a test file encodes.
bool declaresText(QLatin1String declaredType);

/// Whether a column of a file has the check that refuses the empty text.
bool refusesEmptyText(const db::Database& database, const QString& table, const QString& column);

/// Creates the table with its indexes.
void createTable(db::Database& database, const TableDef& table);

} // namespace zeb
