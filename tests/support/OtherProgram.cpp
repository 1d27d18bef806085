/*
 * Talks to one sqlite3 process through its pipes: statements go to its input, and output is read
 * until a marker appears. As the process lives on between runs, so does an open transaction.
 */
#include "support/OtherProgram.h"

#include <gtest/gtest.h>

namespace zeb::test {

OtherProgram::OtherProgram(const QString& path)
{
    // Errors arrive in the same stream as rows, so run() returns both.
    m_shell.setProcessChannelMode(QProcess::MergedChannels);
    m_shell.start("sqlite3", {"-batch", path});
    if (!m_shell.waitForStarted())
        ADD_FAILURE() << "sqlite3 cannot be started";
}

OtherProgram::~OtherProgram()
{
    m_shell.closeWriteChannel();
    if (!m_shell.waitForFinished())
        m_shell.kill();
}

QString OtherProgram::run(const QString& sql)
{
    // The shell prints the marker only after every statement before it has run.
    const QByteArray marker = "~done " + QByteArray::number(++m_runs) + "~";
    // The semicolon ends a statement given without one; .print is recognised only at the start of
    // a line with no statement pending.
    m_shell.write(sql.toUtf8() + ";\n.print " + marker + "\n");
    QByteArray output;
    while (!output.contains(marker) && m_shell.state() == QProcess::Running) {
        m_shell.waitForReadyRead(1000);
        output += m_shell.readAllStandardOutput();
    }
    EXPECT_TRUE(output.contains(marker)) << "sqlite3 ended early: " << output.data();
    return QString::fromUtf8(output.left(output.indexOf(marker))).trimmed();
}

} // namespace zeb::test
