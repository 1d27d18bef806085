#pragma once

#include <QString>

// A bank stores a salted hash of its password, taken without the blanks at its ends.

namespace zeb {

/// What `parol` holds for a password; empty for none.
QString hashPassword(const QString& password);

/// False also for a stored text that is no hash.
bool passwordMatches(const QString& stored, const QString& typed);

} // namespace zeb
