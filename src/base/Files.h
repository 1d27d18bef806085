#pragma once

#include <QStringList>

namespace zeb {

/// The running program's file name without its folder: "YQ_ZEB-12".
QString programName();

/// Where to write a file that belongs beside the program: in the program's folder, or in the user's data
/// folder when that is not writable.
QString programFileToWrite(const QString& name);

/// Where to read such a file: where it would be written if it is there, else in the other folder.
QString programFileToRead(const QString& name);

/// The lines of a text file in the system's 8-bit encoding; none when the file cannot be read.
QStringList readLines(const QString& path);

/// Replaces a text file, whole or not at all. Lines end in CR LF.
void writeLines(const QString& path, const QStringList& lines);

/// Appends to a text file, which is created when it is missing.
void appendLines(const QString& path, const QStringList& lines);

/// Whether two paths name one existing file, through whatever links.
bool sameFile(const QString& a, const QString& b);

/// A file that is finished under a temporary name beside its target and then takes the target's place.
/// Unless it is committed, it is removed and the target stays as it was.
class PendingFile {
public:
    /// Creates the temporary file, empty.
    explicit PendingFile(const QString& target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const QString& path() const { return m_path; }

    /// Renames the file to its target, whose permissions it takes over. Close it first.
    void commit();

private:
    QString m_target;
    QString m_path;
};

} // namespace zeb
