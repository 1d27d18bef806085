#pragma once

#include <QString>

// What Qt does not offer. Posix.cpp holds the implementation; a port to another system replaces that file.

namespace zeb {

/// An advisory lock, by which our programs tell each other that a file is open.
class FileLock {
public:
    enum class Kind { Shared, Exclusive };

    /// Throws FileInUse when another lock stands in the way, CannotOpen when the file cannot be opened.
    FileLock(const QString& path, Kind kind);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int m_descriptor;
};

/// Flushes `from` to the disk and renames it over `to` in one step: after a crash `to` is the old file or
/// the new one, whole.
void replaceFile(const QString& from, const QString& to);

} // namespace zeb
