#include "itemlist/windows/ReceiverChoice.h"

#include "base/Files.h"
#include "store/Identity.h"
#include "store/ItemCopy.h"
#include "store/windows/Opening.h"
#include "store/windows/ZEB_Parol.h"
#include "ui/windows/Prompts.h"

#include <QFileInfo>

namespace zeb {
namespace {

bool refuse(QWidget* parent, const QString& reason)
{
    ui::showMessage(parent, QMessageBox::Warning, "Выбор БД Теста - Приемника", reason);
    return false;
}

bool admit(QWidget* parent, const Bank& source, const QString& path)
{
    if (sameFile(path, source.CurrentNtzPath()))
        return refuse(parent, "Импорт ТЗ в собственную БД невозможен");
    if (!confirmNtzStructure(parent, path))
        return false;

    const Bank receiver(path);
    if (receiver.KoderFlag() != source.KoderFlag()) {
        return refuse(parent, source.KoderFlag()
                                  ? "Импорт ТЗ из файла теста возможен только в файл теста (*.zeq)"
                                  : "Импорт ТЗ из Накопителя возможен только в Накопитель (*.zeb)");
    }
    if (receiver.database().isReadOnly())
        return refuse(parent, "БД приемника доступна только для чтения");
    if (!canReceiveItems(receiver)) {
        return refuse(parent, "БД приемника создана устаревшей версией Конструктора тестов ZEB.\r"
                              "Откройте ее в Конструкторе, чтобы обновить структуру, и повторите импорт.");
    }
    return CheckNtzParol(parent, readIdentity(receiver).parol);
}

} // namespace

std::optional<QString> ChooseReceiverNTZ(QWidget* parent, const Bank& source)
{
    const std::optional<QString> path = ui::AskFileName(
        parent, {.mode = ui::FileRequest::Open,
                 .title = " Выбор Накопителя ТЗ - Приемника",
                 .filters = {source.KoderFlag() ? "Накопители ТЗ(*.zeq)" : "Накопители ТЗ(*.zeb)"},
                 .start = QFileInfo(source.CurrentNtzPath()).path(),
                 .mustExist = false}); // a name that leads nowhere is for the structure check to refuse
    try {
        if (path && admit(parent, source, *path))
            return path;
    } catch (const Failure& failure) {
        refuse(parent, "системные ошибки =" + failure.numberText() + failure.description());
    }
    return std::nullopt;
}

} // namespace zeb
