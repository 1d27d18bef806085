/*
 * Directs the process to an invisible screen, a temporary home and a fixed locale. Qt chooses its
 * platform plugin while the application is constructed, so a QT_QPA_PLATFORM set after that would
 * have no effect.
 */
#include "support/Sandbox.h"

#include "base/Files.h"

#include <QFile>
#include <QLocale>
#include <QStandardPaths>

namespace zeb::test {

Sandbox::Sandbox()
{
    const QString screens = m_home.filePath("screens.json");
    appendLines(screens, {R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1366, "height": 768,)",
                          R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"});
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.path()));
    qputenv("LC_ALL", "C.UTF-8");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    // The invisible screen reports each window operation that it has no use for.
    static const QtMessageHandler standard =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // A message handler is a plain function pointer, so the lambda cannot capture
            // anything. It reaches the previous handler through the static variable, which also
            // keeps a second Sandbox from installing the filter again.
            if (!text.startsWith("This plugin does not support"))
                standard(type, context, text);
        });
}

} // namespace zeb::test
