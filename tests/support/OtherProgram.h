#pragma once

#include <QProcess>

namespace zeb::test {

/// Another program that has a file open: SQLite's own shell in a process of its own, as a backup tool or a
/// second copy of the constructor would hold it. `run("BEGIN IMMEDIATE; UPDATE ...")` takes a lock that lasts
/// until `run("COMMIT")`; the shell waits for no lock of ours.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path);
    /// Ends the shell, which rolls back what it has not committed.
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    /// Runs the statements and returns when they are done, with what they printed: the rows of a query, one
    /// to a line, and errors such as "database is locked".
    QString run(const QString& sql);

private:
    QProcess m_shell;
    int m_runs = 0;
};

} // namespace zeb::test
