/*
 * Implements file locks, the replacement of files and the running of programs with POSIX calls. A
 * FileLock keeps its descriptor open as long as it lives, because a flock belongs to the open file
 * and ends with it. replaceFile flushes the new content before the rename and the folder after it,
 * so that the name never reaches the disk ahead of the content.
 */
#include "base/Failure.h"
#include "base/Process.h"
#include "base/System.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace zeb {
namespace {

int openForReading(const QString& path)
{
    // O_NONBLOCK keeps open() from waiting on a named pipe, and O_CLOEXEC keeps the descriptor out
    // of programs that are started later.
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

bool flushToDisk(const QString& path)
{
    const int descriptor = openForReading(path);
    if (descriptor < 0)
        return false;
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}

Failure systemFailure(ErrorNumber number, const QString& what, const QString& path)
{
    // Takes its reason from errno, so no other system call may fail between the refusal and this
    // line.
    return {number, QString("%1 %2 (%3).").arg(what, path, qt_error_string(errno))};
}

} // namespace

FileLock::FileLock(const QString& path, Kind kind) : m_descriptor(openForReading(path))
{
    if (m_descriptor < 0)
        throw systemFailure(ErrorNumber::CannotOpen, "Не удалось открыть файл", path);

    // Any other refusal comes from a file system without such locks, where the file must still open.
    const int operation = (kind == Kind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    if (::flock(m_descriptor, operation) != 0 && errno == EWOULDBLOCK) {
        ::close(m_descriptor);
        throw Failure(ErrorNumber::FileInUse, "Файл " + path + " открыт другой программой.");
    }
}

FileLock::~FileLock()
{
    // A child that is just being started shares the descriptor for a moment, and with it the lock.
    ::flock(m_descriptor, LOCK_UN);
    ::close(m_descriptor);
}

void replaceFile(const QString& from, const QString& to)
{
    if (!flushToDisk(from))
        throw systemFailure(ErrorNumber::InputOutput, "Не удалось записать файл", to);
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw systemFailure(ErrorNumber::FileAccess, "Не удалось заменить файл", to);
    flushToDisk(QFileInfo(to).absolutePath()); // not every file system can flush a folder
}

bool runProgram(const QString& program, const QStringList& arguments, std::chrono::milliseconds timeLimit)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // The child leads a new session and process group, whose number is its own process id. The
    // kill of -group below therefore reaches the programs it has started as well.
    process.setChildProcessModifier([] { ::setsid(); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw Failure(ErrorNumber::Explained, "Не удалось запустить программу " + program + ".");

    const auto group = static_cast<pid_t>(process.processId());
    if (process.waitForFinished(static_cast<int>(timeLimit.count())))
        return true;
    ::kill(-group, SIGKILL);
    // Collects the killed child before `process` is destroyed.
    process.waitForFinished();
    return false;
}

} // namespace zeb
