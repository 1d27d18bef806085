#include "benchmarks/Bench.h"

#include "base/Numbers.h"
#include "base/System.h"
#include "support/TestBank.h"

#include <QElapsedTimer>
#include <QFile>

#include <malloc.h>

namespace zeb::bench {
namespace {

// Linux keeps the peak of a process's resident memory, and lets it be set back to the present size.

void resetPeakMemory()
{
    malloc_trim(0);
    test::writeFileBytes("/proc/self/clear_refs", "5");
}

double peakMemory()
{
    const QString status = test::fileBytes("/proc/self/status");
    return leadingNumber(status.section("VmHWM:", 1)) / 1024;
}

} // namespace

QString Run::copyOfBank()
{
    // Flushed, so that the operation's own first sync does not pay for the copy.
    const QString path = scratchPath(QString("copy%1.zeb").arg(++m_copies));
    QFile::copy(m_largeBank, path + ".new");
    replaceFile(path + ".new", path);
    return path;
}

void Run::measure(const std::function<void()>& work)
{
    resetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    work();
    m_seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    m_peakMegabytes = peakMemory();
}

std::vector<const Operation*>& Operation::all()
{
    static std::vector<const Operation*> operations;
    return operations;
}

} // namespace zeb::bench
