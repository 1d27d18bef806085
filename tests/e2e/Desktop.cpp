#include "e2e/Desktop.h"

#include "support/TestBank.h"
#include "support/User.h"

#include <QDir>
#include <QImage>
#include <QtEndian>

#include <sys/prctl.h>

#include <csignal>

namespace zeb::test {
namespace {

constexpr int kPatience = 60'000; // ms
constexpr auto kDocuments = "documents";

QProcessEnvironment environmentFor(const QString& home)
{
    QProcessEnvironment environment;
    for (const char* name : {"PATH", "LD_LIBRARY_PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(name))
            environment.insert(name, qEnvironmentVariable(name));
    }
    for (const char* name : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"})
        environment.insert(name, home);
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // or a bus is started, and stays
    environment.insert("QT_XCB_GL_INTEGRATION", "none");
    environment.insert("QT_PLUGIN_PATH", PLUGIN_FOLDER);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "probe");
    return environment;
}

} // namespace

void giveUp(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

ChildProcess::ChildProcess()
{
    setProcessChannelMode(ForwardedErrorChannel);
    setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

ChildProcess::~ChildProcess()
{
    terminate();
    waitForFinished();
}

QByteArray ChildProcess::awaitLine()
{
    while (!canReadLine()) {
        if (!waitForReadyRead(kPatience))
            giveUp(program() + (error() == Timedout ? " does not answer" : " has ended"));
    }
    return readLine().trimmed();
}

bool ChildProcess::awaitSuccess()
{
    waitForFinished(kPatience);
    return state() == NotRunning && exitStatus() == NormalExit && exitCode() == 0;
}

Desktop::Desktop() : m_environment(environmentFor(m_home.path()))
{
    QDir(m_home.path()).mkdir(kDocuments);
    startServer();
    // xdotool types a letter that the layout lacks by changing the layout for a moment, which a busy program
    // misses.
    run("setxkbmap", {"-layout", "us,ru"});
    startWindowManager();
}

void Desktop::startServer()
{
    // It takes a free display and prints the number. A key that a busy machine releases late must not repeat.
    start(m_server, "Xvfb",
          {"-displayfd", "1", "-screen", "0", "1366x768x24", "-fbdir", m_home.path(), "-ardelay", "60000",
           "-noreset", "-nolisten", "tcp"});
    m_environment.insert("DISPLAY", ":" + m_server.awaitLine());
}

void Desktop::startWindowManager()
{
    start(m_windowManager, "openbox", {"--sm-disable"});
    // It announces itself before it listens, so only a request that it has carried out shows that it is
    // ready.
    const auto obeys = [this] {
        ChildProcess request;
        request.setProcessChannelMode(QProcess::SeparateChannels);
        start(request, "xdotool", {"set_num_desktops", "1", "get_num_desktops"});
        return request.awaitSuccess() && request.readAll().trimmed() == "1";
    };
    if (!waitUntil(obeys))
        giveUp("The window manager does not work");
}

QString Desktop::document(const QString& name) const
{
    return QDir(m_home.filePath(kDocuments)).filePath(name);
}

void Desktop::launch(ChildProcess& process, const QString& name) const
{
    const QString copy = m_home.filePath(name);
    if (!QFile::exists(copy) && !QFile::copy(QDir(PROGRAM_FOLDER).filePath(name), copy))
        giveUp("Cannot copy " + name);
    start(process, copy, {});
}

void Desktop::xdotool(const QStringList& arguments) const
{
    run("xdotool", arguments);
}

void Desktop::saveScreenshot(const QString& path) const
{
    // The server keeps its screen as an XWD file: a header of 32-bit numbers, a palette and the pixels.
    enum Field { HeaderSize = 0, Width = 4, Height = 5, BytesPerLine = 12, ColorCount = 19 };
    constexpr int kColorSize = 12;
    const QByteArray dump = fileBytes(m_home.filePath("Xvfb_screen0"));
    if (dump.isEmpty())
        return;
    const auto* bytes = reinterpret_cast<const uchar*>(dump.constData());
    const auto field = [&](Field index) { return qFromBigEndian<qint32>(bytes + index * sizeof(qint32)); };
    const uchar* pixels = bytes + field(HeaderSize) + field(ColorCount) * kColorSize;
    QImage(pixels, field(Width), field(Height), field(BytesPerLine), QImage::Format_RGB32).save(path);
}

void Desktop::start(ChildProcess& process, const QString& program, const QStringList& arguments) const
{
    process.setProcessEnvironment(m_environment);
    process.setWorkingDirectory(m_home.filePath(kDocuments));
    process.start(program, arguments);
    if (!process.waitForStarted(kPatience))
        giveUp("Cannot start " + program + ": " + process.errorString());
}

void Desktop::run(const QString& program, const QStringList& arguments) const
{
    ChildProcess process;
    start(process, program, arguments);
    if (!process.awaitSuccess())
        giveUp(program + " " + arguments.join(u' ') + " has failed");
}

} // namespace zeb::test
