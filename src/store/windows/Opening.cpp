/*
 * Checks a bank file's structure before it is opened and tells the user in a message box what the
 * check has found.
 */
#include "store/windows/Opening.h"

#include "store/BankFile.h"
#include "ui/windows/Prompts.h"

namespace zeb {
namespace {

// Serves the findings other than Sound: NoIdentity has a text of its own, and the rest share the
// mismatch text, which MissingTable extends with a hint at an outdated program.
QString findingText(StructureFinding finding)
{
    if (finding == StructureFinding::NoIdentity) {
        return "Некорректное наполнение БД \r\r"
               "Вероятно:\rОтсутствуют идентификационные данные Накопителя тестовых заданий\r\r"
               "Возможные причины:\rВмешательство в БД Накопителя внесистемными средствами\r\r"
               "Способы устранения:\rОпределяются в зависимости от причины появления некорректной ситуации.";
    }
    QString text = "Структура БД не соответствует структуре Теста\r\r";
    if (finding == StructureFinding::MissingTable)
        text += "Возможно Тест был создан устаревшей \rверсией Конструктора тестов ZEB.";
    return text;
}

} // namespace

bool confirmNtzStructure(QWidget* parent, const QString& path)
{
    const StructureFinding finding = CheckNtzStructure(path);
    if (finding != StructureFinding::Sound)
        ui::showMessage(parent, QMessageBox::Information, "Проверка структуры БД Теста",
                        findingText(finding));
    return finding == StructureFinding::Sound;
}

} // namespace zeb
