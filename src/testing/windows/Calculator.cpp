/*
 * Keeps one calculator process for the whole application and finds it again by its object name, so
 * no pointer to it is stored here. A restart first ends the running program, since a QProcess does
 * not start another while its first is running.
 */
#include "testing/windows/Calculator.h"

#include "base/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace zeb {
namespace {

constexpr auto kProcessName = "CalcTask";
constexpr int kPatienceMs = 1000;

void close(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // A program that has not ended within a second of the request is killed by close().
    if (!process.waitForFinished(kPatienceMs))
        process.close();
}

/// It belongs to the application, which outlives the testing windows.
QProcess& calculatorProcess()
{
    if (auto* known = qApp->findChild<QProcess*>(kProcessName))
        return *known;
    auto* process = new QProcess(qApp);
    process->setObjectName(kProcessName);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, process, [process] { close(*process); });
    return *process;
}

} // namespace

void restartCalculator(const QString& path)
{
    QProcess& process = calculatorProcess();
    close(process);
    process.start(path, {});
    if (!process.waitForStarted())
        throw Failure(ErrorNumber::Explained,
                      "Не удалось запустить калькулятор:\r" + QDir::toNativeSeparators(path));
}

} // namespace zeb
