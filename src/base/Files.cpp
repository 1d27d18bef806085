/*
 * Chooses between the program's folder and the user's data folder for files that go with the
 * program, and reads and writes text files in the local 8-bit encoding. To replace a file,
 * writeLines fills the temporary file of a PendingFile, and commit() then swaps it in through
 * replaceFile. A failed write throws a Failure, while readLines gives an empty list when the file
 * cannot be opened.
 */
#include "base/Files.h"

#include "base/Failure.h"
#include "base/System.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <filesystem>

namespace zeb {
namespace {

// The path comes apart from the file, so that the message can name the target and not a temporary
// file.
Failure writeFailure(const QFile& file, const QString& shownPath)
{
    const bool full = file.error() == QFile::ResourceError;
    return {full ? ErrorNumber::DiskFull : ErrorNumber::FileAccess,
            QString("Не удалось записать файл %1 (%2).")
                .arg(QDir::toNativeSeparators(shownPath), file.errorString())};
}

void writeText(QFile file, QIODevice::OpenMode mode, const QStringList& lines, const QString& shownPath)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLocal8Bit() + "\r\n";
    // write() may only fill QFile's buffer, so a full disk can show as late as flush().
    if (!file.open(mode) || file.write(bytes) != bytes.size() || !file.flush())
        throw writeFailure(file, shownPath);
}

QDir programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QDir userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool programFolderIsWritable()
{
    // Tests keep to their own data folder, so that they do not meet each other's files.
    return !QStandardPaths::isTestModeEnabled() && QFileInfo(programFolder().path()).isWritable();
}

} // namespace

QString programName()
{
    return QCoreApplication::applicationName();
}

QString programFileToWrite(const QString& name)
{
    if (programFolderIsWritable())
        return programFolder().filePath(name);
    userFolder().mkpath(".");
    return userFolder().filePath(name);
}

QString programFileToRead(const QString& name)
{
    QString first = programFolder().filePath(name);
    QString second = userFolder().filePath(name);
    // Now `first` is in the folder that programFileToWrite would choose. When neither file exists,
    // `second` is returned.
    if (!programFolderIsWritable())
        first.swap(second);
    return QFileInfo::exists(first) ? first : second;
}

QStringList readLines(const QString& path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    // An empty line still arrives as a line feed, so an empty array means the end.
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine())
        lines << QString::fromLocal8Bit(line.endsWith('\n') ? line.chopped(1) : line);
    return lines;
}

void writeLines(const QString& path, const QStringList& lines)
{
    PendingFile pending(path);
    // The QFile is destroyed, and so closed, within this statement, as commit() requires.
    writeText(QFile(pending.path()), QIODevice::WriteOnly, lines, path);
    pending.commit();
}

void appendLines(const QString& path, const QStringList& lines)
{
    writeText(QFile(path), QIODevice::Append, lines, path);
}

bool sameFile(const QString& a, const QString& b)
{
    std::error_code missing;
    return std::filesystem::equivalent(a.toStdU16String(), b.toStdU16String(), missing);
}

PendingFile::PendingFile(const QString& target)
{
    // Through a symbolic link it is the file that is replaced, not the link.
    const QFileInfo info(target);
    m_target = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();

    // The same folder means the same file system, which a rename cannot leave.
    const QDir folder = QFileInfo(m_target).dir();
    do {
        m_path = folder.filePath(QString("~zeb%1.tmp").arg(QRandomGenerator::global()->generate(), 0, 36));
    } while (QFileInfo::exists(m_path));

    QFile file(m_path);
    // NewOnly fails if another process took the name after the check above.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw writeFailure(file, target);
}

PendingFile::~PendingFile()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

void PendingFile::commit()
{
    if (QFileInfo::exists(m_target))
        QFile::setPermissions(m_path, QFile::permissions(m_target));
    replaceFile(m_path, m_target);
    // Cleared only after success: if replaceFile throws, the destructor still removes the
    // temporary file.
    m_path.clear();
}

} // namespace zeb
