/*
 * Turns refusals and failures into the Russian texts that the user reads. codedText covers the
 * rules' own refusals, one fixed text for each code, while failureText picks its text by the
 * number of a Failure and may work the subject into it. Neither shows anything: both return a
 * string and leave the display to the caller.
 */
#include "ui/CodedMessages.h"

namespace zeb::ui {

QString codedText(Coded code)
{
    using enum Coded;
    // The switch has no default, so a compiler can warn when a new code is added to the
    // enumeration without a text.
    switch (code) {
    case NoFileName: return "Сначала введите имя файла!";
    case NoEtalon: return "Нет ни одного эталонного ответа";
    case NoContent: return "Отсутствует содержание тестового задания";
    case NoAnswer: return "Введите ответ!";
    case EmptyValue: return "Вводимое значение не может быть пустым!";
    case TooManyOptions: return "Вариантов ответов не может быть больше!";
    case TooFewOptions: return "Слишком мало вариантов!";
    case TooManyPairs: return "Количество пар не должно превышать 10!";
    case TooManyIncompletePairs: return "Количество неполных пар не должно превышать 50% от общего числа пар";
    case ElementsAlreadyAdded: return "Один или оба элемента уже добавлены в списки групп!";
    case DuplicateName: return "Дубликат наименования";
    case NoSuchItem: return "Задания с таким номером не существует";
    case OtherForm:
        return "Задание с таким номером представлено в другой форме.\r"
               "Схему расположения элементов повторить невозможно.";
    case TooFewItems: return "Недостаточное количество тестовых заданий";
    case ValueTooLarge: return "Превышение макссимальнодопустимого значения.";
    case NoTests: return "Параметры тестирования не заданы. Воспользуйтесь режимом генерации тестов.";
    case BrokenBank:
        return "Нарушение информационной целостности БД. \rВыполните операцию диагностики Накопителя ТЗ.";
    case EmptyLibrary: return "Библиотека пуста ";
    case NotAdaptive:
        return "Состав и параметры тестовых заданий \r"
               "      не допускают возможности \r"
               "      адаптивного тестирования ";
    case NoPrinterDriver: return "Необходимо установить драйвер принтера";
    case PrinterFailed: return "Проверьте работоспособность принтера.";
    }
    // Reached by a number cast to Coded that matches no enumerator, such as 11.
    return {};
}

// Numbers with a text of their own return from inside the switch. Whatever breaks out of it gets
// the general text at the end, which carries the number and the description.
QString failureText(const Failure& failure, const QString& subject)
{
    switch (failure.number()) {
    case ErrorNumber::Duplicate:
        // With a subject, the duplicate is reported as a file name. Without one that text would
        // end in a blank, so the general text is used instead.
        if (subject.isEmpty()) // no file is meant: some other value was refused as a duplicate
            break;
        return "Дубликат имени файла " + subject;
    case ErrorNumber::StructureInUse:
        return "Необходимы изменения в Информационной структуре " + subject +
               "\r\nМодификация структуры допустима только в монопольном режиме.\r\n\r\nУбедитесь, что с " +
               subject + " никто не работает и повторите процедуру диагностики.";
    case ErrorNumber::FileInUse:
        return "Конструктор тестов работает с БД Накопителя в эксклюзивном(монопольном) режиме.\r\r"
               "Вы пытаетесь открыть БД, которая в данный момент открыта другим пользователем.\r\r"
               "Убедитесь, что с данным Накопителем никто не работает и повторите попытку. ";
    case ErrorNumber::BadFileName:
        return "Неверно зарегистрировано расположение БТЗ.\r\rОбратитесь к администратору.";
    // The description is already the whole message, so it goes out without the number or the
    // closing request.
    case ErrorNumber::Explained: return failure.description();
    default: break;
    }
    return "Возникла ошибка в исполнении программы: " + failure.numberText() + "\r\n" +
           failure.description() + "\r\nПередайте описание ошибки разработчикам ZEB.";
}

} // namespace zeb::ui
