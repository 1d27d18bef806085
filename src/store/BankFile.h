#pragma once

#include "base/Random.h"
#include "store/Identity.h"

// Operations on a bank as a file.

namespace zeb {

enum class StructureFinding {
    Sound,
    NotABank,     ///< no database, or one without `RGBT`
    NoIdentity,   ///< `RGBT` has no row
    MissingTable, ///< probably made by an older version
};

/// Looks for the tables that a bank needs, and writes nothing. A name without a file is no bank. Throws when
/// the file is in use or cannot be opened at all.
StructureFinding CheckNtzStructure(const QString& path);

/// Records where the bank now lies and gives it an identifier if it has none.
void repairIdentity(Bank& bank, const Identity& identity, Random& random);

/// The path with the extension of its kind, which alone says how the file's texts are to be read.
QString withExtensionOf(FileKind kind, const QString& path);

/// The free bytes of the volume that holds the file; -1 when it cannot be examined.
qint64 DiskFreeBytes(const QString& path);

/// Throws FileInUse when another program holds the open bank so that it cannot even be read. Such a bank
/// could neither be compacted nor opened again, so the compaction asks this before it closes the bank.
void checkReadable(const Bank& bank);

/// Compacts a closed bank in one step. Throws FileInUse while one of our programs has it open, or another
/// program holds it.
void CompactNtzDatabase(const QString& path);

/// Copies a bank whole, or leaves no copy.
void copyBankFile(const QString& source, const QString& target);

} // namespace zeb
