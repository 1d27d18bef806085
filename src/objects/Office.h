#pragma once

#include <QString>

#include <chrono>

namespace zeb {

/// LibreOffice, as a converter without windows.
struct Office {
    QString program; ///< empty when it is not installed
    std::chrono::milliseconds timeLimit = std::chrono::minutes(1);

    static Office installed();

    bool isAvailable() const { return !program.isEmpty(); }

    /// Converts between two formats, each named by its extension; `to` may go on with ":filter:options".
    /// Takes seconds, and leaves the user's own LibreOffice and its settings alone. Throws when it is
    /// missing, fails or takes too long.
    QByteArray convert(const QByteArray& file, const QString& from, const QString& to) const;
};

} // namespace zeb
