#pragma once

#include "base/Random.h"
#include "store/Identity.h"

namespace zeb {

/// What the author says about a bank.
struct NtzProperties {
    QString name;
    QString author;
    QString area;
    LevelNames levels;
    QString parol; ///< as Password.h stores it
};

/// A bank's identifier, of at most nine digits.
int NewRandomId(Random& random);

/// Creates a bank with the whole schema, its fixed rows and its identity, and leaves it closed. A failure
/// leaves no file; an existing file is refused with FileExists.
void CreateNtzDatabase(const QString& path, const NtzProperties& properties, QDate today, Random& random);

/// Stores the properties, all or none. A level whose name was cleared loses its nodes, and its items move
/// up to the node above.
void SaveNtzProperties(Bank& bank, const NtzProperties& properties, QDate today);

/// Closes the gaps among the names. Returns whether a name moved.
bool PackLevelNames(LevelNames& names);

} // namespace zeb
