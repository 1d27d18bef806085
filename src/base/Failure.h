#pragma once

#include <QString>

#include <stdexcept>

namespace zeb {

/// The numbers that messages quote, and by which some of them are chosen.
enum class ErrorNumber {
    Unexpected = 51,
    BadFileName = 52,
    FileNotFound = 53,
    InputOutput = 57,
    FileExists = 58,
    DiskFull = 61,
    FileAccess = 75,
    Explained = 1024, ///< no fault of the program: the description is all that the user is shown
    RowMissing = 3021,
    Duplicate = 3022,
    CannotOpen = 3024,
    ReadOnly = 3027,
    Corrupt = 3049,
    BadQuery = 3075,
    ValueRefused = 3315,
    NotADatabase = 3343,
    FileInUse = 3356,
    StructureInUse = 3422,
};

/// The one exception of both programs. It is caught where the user's command began (ui::runCommand).
class Failure : public std::runtime_error {
public:
    /// `description` is Russian and meant for the user.
    Failure(ErrorNumber number, const QString& description)
        : std::runtime_error(description.toStdString()), m_number(number)
    {
    }

    ErrorNumber number() const { return m_number; }
    QString numberText() const { return QString::number(static_cast<int>(m_number)); }
    QString description() const { return QString::fromUtf8(what()); }

private:
    ErrorNumber m_number;
};

/// Whether the file itself could not be had, which says nothing of what it holds: another program holds it,
/// or the disk failed. A query that fails so has not found that a row is missing.
inline bool isFileFailure(const Failure& failure)
{
    return failure.number() == ErrorNumber::FileInUse || failure.number() == ErrorNumber::InputOutput;
}

} // namespace zeb
