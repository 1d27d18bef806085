#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace zeb::test {

/// A process that ends with its owner, and with the test even when that is killed.
class ChildProcess : public QProcess {
public:
    ChildProcess();
    ~ChildProcess() override;

    /// The next line of its standard output. Throws when it ends or falls silent instead.
    QByteArray awaitLine();

    /// Whether it has ended with status 0, in good time.
    bool awaitSuccess();
};

/// An X server of its own with a window manager, and a temporary home. Nothing of the desktop on which the
/// test was started reaches it. Whatever fails throws.
class Desktop {
public:
    Desktop();

    /// A path in the folder where programs start, and so where their file dialogs open.
    QString document(const QString& name) const;

    /// Starts a copy of one of our programs with the probe in it. A copy, since it writes files beside
    /// itself.
    void launch(ChildProcess& process, const QString& name) const;

    /// Works the mouse, the keyboard or the window manager.
    void xdotool(const QStringList& arguments) const;

    void saveScreenshot(const QString& path) const;

private:
    void start(ChildProcess& process, const QString& program, const QStringList& arguments) const;
    void run(const QString& program, const QStringList& arguments) const;
    void startServer();
    void startWindowManager();

    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    ChildProcess m_server;
    ChildProcess m_windowManager;
};

/// Ends the test.
[[noreturn]] void giveUp(const QString& reason);

} // namespace zeb::test
