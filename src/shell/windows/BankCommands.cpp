/*
 * Holds at most one open bank in m_bank, which attach fills and detach empties. Opening a file
 * goes through the structure question, attaching, the password and, when the bank's version
 * differs from the program's, an integrity check; a refusal at one of these steps leaves no bank
 * open. Creating, opening and saving a copy ask before they close the current bank, while
 * compacting reopens it and exit closes it unasked. Saving a copy, compacting and checking need an
 * open bank, since they use m_bank without testing it.
 */
#include "shell/windows/BankCommands.h"

#include "base/Version.h"
#include "store/BankFile.h"
#include "store/Integrity.h"
#include "store/windows/Opening.h"
#include "store/windows/YQ_CreateNTZ.h"
#include "store/windows/ZEB_Parol.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Command.h"
#include "ui/windows/Prompts.h"

#include <QDir>
#include <QStorageInfo>

namespace zeb {
namespace {

using namespace ui;

constexpr auto kOpenTitle = "Открытие БД Накопителя ТЗ";
constexpr auto kBankFilter = "Накопители ТЗ (*.zeb)";
constexpr auto kTestFileFilter = "Накопители ТЗ (*.zeq)";

// A report that cannot be written does not hide the result: the message still says that violations
// were found, with the reason of the failure in place of the file.
QString reportFindings(const Bank& bank, const QStringList& findings)
{
    if (findings.isEmpty())
        return "Нарушений не обнаружено.";
    const QString found = "Обнаружены нарушения в информационных ссылках.\r";
    try {
        return found + "Информация о результатах проверки в файле " +
               WriteCheckReport(bank.CurrentNtzPath(), findings, QDateTime::currentDateTime());
    } catch (const Failure& failure) {
        return found + failure.description();
    }
}

} // namespace

void BankCommands::create()
{
    if (CloseNtzDatabase()) {
        // A bank just created is attached directly, without the password and structure steps of
        // OpenNtzDatabase.
        if (const auto path = YQ_CreateNTZ::create(m_window))
            attach(*path);
    }
    // Also reached when the user keeps the old bank, whose path is then put in front. When the
    // creation was given up after the closing, no bank is open and the list stays as it was.
    if (m_bank)
        AddRecentNtz(m_recent, m_bank->CurrentNtzPath());
}

void BankCommands::open(QString path)
{
    if (!CloseNtzDatabase())
        return;
    // A cancelled dialog leaves the path empty. The earlier bank is closed by then and is not
    // reopened.
    if (path.isEmpty())
        path = AskFileName(m_window, {FileRequest::Open, kOpenTitle, {kBankFilter, kTestFileFilter}})
                   .value_or("");
    if (!path.isEmpty() && OpenNtzDatabase(path))
        AddRecentNtz(m_recent, path);
}

void BankCommands::saveAs()
{
    const QString source = m_bank->CurrentNtzPath();
    const auto chosen =
        AskFileName(m_window, {.mode = FileRequest::SaveAs,
                               .title = "Сохранение копии БД Накопителя ТЗ",
                               .filters = {m_bank->KoderFlag() ? kTestFileFilter : kBankFilter},
                               .start = QFileInfo(source).path(),
                               .overwritePrompt = true});
    if (!chosen)
        return;
    // The extension follows the kind of the source, so the final name can differ from the one the
    // dialog asked about. That is why its existence is tested once more.
    const QString target = withExtensionOf(kindOfPath(source), *chosen);
    if (QFileInfo::exists(target))
        return ShowErrS(m_window, Coded::DuplicateName);
    if (!mayClose())
        return;

    // The source stays open until its copy is whole.
    whileBusy([&] { copyBankFile(source, target); });
    detach();
    // The copy goes through the same steps as any opened file, password included. If it is
    // refused, no bank is open, because the source is already detached.
    OpenNtzDatabase(target);
}

void BankCommands::compact()
{
    const QString path = m_bank->CurrentNtzPath();
    if (!hasRoomToCompact(path))
        return;
    // A bank that another program holds whole stays open, and the author waits for it once.
    checkReadable(*m_bank);
    // The program's own hold on the bank is given up first, so that the compaction does not meet
    // it. Attaching afterwards asks for no password again.
    detach();
    const bool compacted = runCommand(m_window, [&] { whileBusy([&] { CompactNtzDatabase(path); }); });
    try {
        attach(path);
    } catch (const Failure&) {
        // What kept the bank from being compacted keeps it closed too, and the author has been told.
        if (compacted)
            throw;
    }
}

bool BankCommands::checkIntegrity()
{
    std::optional<Failure> unaligned;
    QStringList findings;
    try {
        findings = whileBusy([&] { return CheckNtzIntegrity(*m_bank, &unaligned); });
    } catch (const Failure& failure) {
        if (!stopsTheCheck(failure))
            throw;
        // Nothing was found, so nothing is reported: the author is told why.
        ShowErrorMessage(m_window, failure, m_bank->CurrentNtzName);
        return false;
    }
    // A failed alignment is told in a message of its own and does not end the check: the findings
    // are still reported and the result is true.
    if (unaligned)
        YQ_CreateNTZ::ShowCreationFailure(m_window, *unaligned);
    showMessage(m_window, QMessageBox::Information, "Проверка информационной целостности",
                "Диагностика завершена.\r\r" + reportFindings(*m_bank, findings));
    return true;
}

void BankCommands::ExitProgram()
{
    saveRecentNtz(m_recent);
    detach();
}

bool BankCommands::CloseNtzDatabase()
{
    if (!mayClose())
        return false;
    detach();
    return true;
}

bool BankCommands::mayClose()
{
    // With no bank open nothing is asked, and the answer is yes.
    return !m_bank || confirm(m_window, "Библиотека Накопителей ТЗ", "Закрыть текущую БД Накопителя ТЗ ? ");
}

bool BankCommands::OpenNtzDatabase(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        showMessage(m_window, QMessageBox::Critical, kOpenTitle,
                    "БД не обнаружена в указанном месте.\r\n"
                    "Вероятно, Накопитель ТЗ был удален или перемещен внесистемными средствами.\r\n"
                    "Рекомендуем удалить информацию о ней из Библиотеки Тестов.");
        return false;
    }

    Identity identity;
    try {
        if (!confirmNtzStructure(m_window, path))
            return false;
        attach(path);
        identity = readIdentity(*m_bank);
        Random random = freshRandom();
        repairIdentity(*m_bank, identity, random);
    } catch (const Failure& failure) {
        // Covers a failure before and after attaching: with no bank attached it changes nothing.
        detach();
        ShowErrorMessage(m_window, failure, path);
        return false;
    }

    // Only a completed password check can set this to true, so a failure inside it closes the bank
    // just as a refusal does.
    bool granted = false;
    runCommand(m_window, [&] { granted = CheckNtzParol(m_window, identity.parol); });
    // A bank that could not be aligned because another program holds it is not worked on: it may lack
    // columns that every command needs. The next opening aligns it.
    if (granted && identity.USDB != programVersion())
        runCommand(m_window, [&] { granted = checkIntegrity(); });
    if (!granted)
        detach();
    return granted;
}

bool BankCommands::hasRoomToCompact(const QString& path)
{
    // The free space must reach the full present size of the file. Equality is enough: a file of
    // 500 bytes passes with 500 bytes free and is refused with 499.
    const qint64 need = QFileInfo(path).size();
    const qint64 free = DiskFreeBytes(path);
    if (need > free) {
        showMessage(m_window, QMessageBox::Critical, {},
                    QString("Недостаточно свободного дискового пространства\r\r%1б свободно на диске %2\r"
                            "%3б необходимо для выполнения операции сжатия ")
                        .arg(QString::number(free), QDir::toNativeSeparators(QStorageInfo(path).rootPath()),
                             QString::number(need)));
    }
    return need <= free;
}

void BankCommands::attach(const QString& path)
{
    // If the bank cannot be opened, the exception leaves m_bank empty and the remembered choice
    // untouched for the next attempt.
    m_bank.emplace(path);
    std::tie(m_bank->CurrentNodeIds, m_bank->CurrentIdTZ, m_bank->CurrentTestId) = m_lastChosen;
}

void BankCommands::detach()
{
    // The choice is remembered only from an open bank, so a second detach in a row does not wipe
    // it.
    if (m_bank)
        m_lastChosen = {m_bank->CurrentNodeIds, m_bank->CurrentIdTZ, m_bank->CurrentTestId};
    m_bank.reset();
}

} // namespace zeb
