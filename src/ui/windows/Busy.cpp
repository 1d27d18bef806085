/*
 * Shows the application's wait cursor and runs long work on a second thread while a local event
 * loop keeps the calling thread responsive.
 */
#include "ui/windows/Busy.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScopeGuard>

#include <future>

namespace zeb::ui {

BusyPointer::BusyPointer()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer()
{
    QGuiApplication::restoreOverrideCursor();
}

void detail::runOnWorker(const std::function<void()>& work)
{
    const BusyPointer pointer;
    QEventLoop loop;
    std::future<void> done = std::async(std::launch::async, [&] {
        // Wakes the loop even when the work throws. Queued, the call waits for exec should the
        // work finish first.
        const auto wake =
            qScopeGuard([&] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
        work();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    done.get();
}

} // namespace zeb::ui
