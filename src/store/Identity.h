#pragma once

#include "store/Bank.h"

#include <QDate>

#include <array>

namespace zeb {

using LevelNames = std::array<QString, kLevelCount>;

/// The single row of `RGBT`.
struct Identity {
    QString NTZname;
    QString dbname;
    QString author;
    QString parol; ///< as Password.h stores it
    QDate date1;   ///< created
    QDate date2;   ///< last changed
    QString comment;
    LevelNames levels;
    std::optional<QString> ShkalaLevel;
    std::optional<int> meraZachet;
    std::optional<int> counter;
    QString USDB; ///< the version that last aligned the bank
};

/// A column that an older bank lacks reads as Null. Throws when the table has no row.
Identity readIdentity(const Bank& bank);

/// Changes fields of the row. Throws when the table has no row.
void updateIdentity(Bank& bank, const Fields& fields);

} // namespace zeb
