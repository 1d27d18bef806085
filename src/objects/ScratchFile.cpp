/*
 * Passes bytes to other programs through a temporary file and reads whole files back with a size
 * limit. Failures of either kind are thrown as Failure with a text for the user.
 */
#include "objects/ScratchFile.h"

#include "base/Failure.h"

namespace zeb {
namespace {

constexpr qint64 kMostMegabytes = 50;

} // namespace

ScratchFile::ScratchFile(const QString& extension, const QByteArray& bytes)
    : m_path(m_folder.filePath("object." + extension))
{
    QFile file(m_path);
    // Writes are buffered, so a full disk may show only at flush().
    if (!m_folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.flush())
        throw Failure(ErrorNumber::Explained,
                      "Не удалось записать временный файл в папку " + QDir::tempPath() + ".");
}

QByteArray readObjectFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Failure(ErrorNumber::Explained, "Файл не найден или недоступен:\n" + path);
    // 50 << 20 is 52,428,800 bytes; a file of exactly that size still passes.
    if (file.size() > kMostMegabytes << 20)
        throw Failure(
            ErrorNumber::Explained,
            QString("Файл слишком велик: объект не может занимать больше %1 МБ.").arg(kMostMegabytes));

    const QByteArray bytes = file.readAll();
    // readAll() returns what it got before an error, so a short result is told from a complete one
    // only here.
    if (file.error() != QFile::NoError)
        throw Failure(ErrorNumber::Explained, "Не удалось прочитать файл:\n" + path);
    return bytes;
}

} // namespace zeb
