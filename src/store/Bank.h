#pragma once

#include "db/Database.h"
#include "store/Ids.h"
#include "store/Schema.h"

#include <vector>

namespace zeb {

enum class FileKind { Bank, TestFile };

/// A test file is known by its name alone: it ends in a lower-case "q".
FileKind kindOfPath(const QString& path);

/// A field's name with its plain value.
struct Field {
    QString name;
    db::Value value;
};
using Fields = std::vector<Field>;

/// An open bank or test file, with what the user has chosen in it. The Text fields of a test file are
/// encoded, so texts are read through ReadField and written through insert, update or WriteField.
class Bank {
public:
    /// Opens the file as it is. The checks and the password of the open command are the caller's.
    explicit Bank(const QString& path) : Bank(path, kindOfPath(path)) {}

    /// For a file that does not bear its final name yet.
    Bank(const QString& path, FileKind kind);

    db::Database& database() { return NtzDatabase; }
    const db::Database& database() const { return NtzDatabase; }

    const QString& CurrentNtzPath() const { return m_path; }

    /// Whether texts are encoded and objects are rows of `Image`.
    bool KoderFlag() const { return m_kind == FileKind::TestFile; }

    /// Whether the name ends in "zeq", which is what disables the authoring commands.
    bool isTestFile() const { return m_path.endsWith("zeq"); }

    /// A column as plain text; empty for Null. Decodes by the column's declared type, so select the column
    /// itself and not an expression over it.
    QString ReadField(const db::Row& row, int column) const;

    /// The value as `field` stores it.
    db::Value WriteField(const FieldDef& field, const db::Value& value) const;

    /// A text as a Text field stores it, for the parameter of a statement.
    QString EncodeValue(const QString& text) const;

    /// Adds a row and returns its counter.
    int insert(const QString& table, const Fields& fields);

    /// Changes the rows that meet an SQL condition and returns their number:
    /// `bank.update("Level1", {{"name", name}}, "id1 = ?", {id})`.
    int update(const QString& table, const Fields& fields, const QString& condition,
               const std::vector<db::Value>& parameters = {});

    QString CurrentNtzName; ///< `NTZname`; whoever renames the bank keeps it up to date
    NodeId CurrentNodeIds;
    ItemId CurrentIdTZ = 0;
    TestId CurrentTestId = 0;

private:
    std::vector<db::Value> storedValues(const QString& table, const Fields& fields) const;

    QString m_path;
    FileKind m_kind;
    db::Database NtzDatabase;
};

} // namespace zeb
