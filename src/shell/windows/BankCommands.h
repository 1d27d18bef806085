#pragma once

#include "shell/RecentNtz.h"
#include "store/Bank.h"

class QWidget;

namespace zeb {

/// The commands that decide which bank is open, with their questions and messages. Owns that bank and the
/// list of recent ones.
class BankCommands {
public:
    explicit BankCommands(QWidget* window) : m_window(window) {}

    /// Null while no bank is open.
    Bank* bank() { return m_bank ? &*m_bank : nullptr; }
    const RecentNtz& recent() const { return m_recent; }

    void create();

    /// Asks for the file when no path is given.
    void open(QString path = {});

    void saveAs();
    void compact();
    /// False when it could not be made, since another program holds the bank or its disk failed.
    bool checkIntegrity();

    /// Writes the recent list and closes the bank without a question.
    void ExitProgram();

private:
    /// False when the user keeps the open bank.
    bool CloseNtzDatabase();
    bool mayClose();

    /// With all checks and the password; no bank is open before. Returns whether one is afterwards.
    bool OpenNtzDatabase(const QString& path);
    bool hasRoomToCompact(const QString& path);

    // Without questions or checks. The current node, item and test outlast a change of banks.
    void attach(const QString& path);
    void detach();

    QWidget* m_window;
    std::optional<Bank> m_bank;
    RecentNtz m_recent = LoadRecentNtz();
    std::tuple<NodeId, ItemId, TestId> m_lastChosen;
};

} // namespace zeb
