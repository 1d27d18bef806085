/*
 * Builds two panels that are read and not edited, one from a bank's identity and one from a test's
 * parameters. Small helpers make captions, values and disabled boxes, and layOut stacks the
 * finished sections on a coloured page. identityPanel fills in its texts once, while RegimSummary
 * starts with empty lines and unticked boxes and gets its content from ShowRegim. Stored codes
 * become sentences through wording, which goes by the position in a list.
 */
#include "generation/windows/FamilyPanels.h"

#include "base/Numbers.h"
#include "ui/Look.h"
#include "ui/windows/Layouts.h"

namespace zeb {
namespace {

using namespace ui;

QLabel* value(const QString& name, const QString& text = {})
{
    QLabel* result = label(name, text);
    result->setFont(monoFont(10.8));
    return result;
}

QLabel* paragraph(const QString& name, const QString& text = {})
{
    QLabel* result = value(name, text);
    result->setWordWrap(true);
    return result;
}

/// A caption over what it names.
QLayout* section(const QString& name, const QString& caption, const std::vector<Cell>& content)
{
    QLabel* title = label(name, caption);
    title->setFont(serifFont(10.8, Bold));
    setTextColor(title, kTitleBlue);
    QBoxLayout* indented = tight(column(content), 6);
    indented->setContentsMargins(16, 0, 0, 0);
    return tight(column({title, indented}), 6);
}

void layOut(QWidget* page, const QColor& back, const std::vector<Cell>& sections)
{
    QBoxLayout* layout = tight(column(sections), 22);
    layout->setContentsMargins(20, 16, 20, 16);
    // The stretch takes up spare height, so the sections stay together at the top.
    layout->addStretch(1);
    page->setLayout(layout);
    setBackColor(page, back);
}

/// A box that only shows. Its caption is a label, which is not greyed with it.
Cell flag(QAbstractButton* box, int captionIndex, const QString& caption)
{
    // The box itself bears no text, so the accessible name tells a screen reader what it stands
    // for.
    box->setEnabled(false);
    box->setAccessibleName(caption);
    return {tight(row({box, {value(indexed("TxT3", captionIndex), caption), 1}}), 8), 1};
}

/// The text at the position of a stored code, which counts from 1.
template <typename Code>
QString wording(Code code, const QStringList& texts)
{
    // Code 2 takes texts[1]. A list passed here must have a text for every code, in the order of
    // the codes; a value outside them would index past the list.
    return texts[static_cast<int>(code) - 1];
}

} // namespace

QWidget* identityPanel(const Identity& identity)
{
    // A caption and its value carry separate indexes, which differ for the authors and the
    // database: caption 2 goes with value 3, and caption 3 with value 2.
    const auto field = [](int captionIndex, const QString& caption, int valueIndex, const QString& text) {
        return section(indexed("LabeL1", captionIndex), caption,
                       {paragraph(indexed("TxT", valueIndex), text)});
    };
    const auto dateText = [](QDate date) { return QLocale().toString(date, QLocale::ShortFormat); };

    auto* page = named<QWidget>("Picture1");
    layOut(page, QColor(208, 221, 206),
           {field(1, "Наименование Накопителя ТЗ:", 1, identity.NTZname),
            field(2, "Авторы:", 3, identity.author),
            field(3, "База данных Накопителя ТЗ:", 2, identity.dbname),
            row({field(4, "Создан:", 4, dateText(identity.date1)),
                 field(5, "Изменен:", 5, dateText(identity.date2))}),
            field(6, "Цель и назначение:", 6, identity.comment)});
    return page;
}

// Three empty captions make three bare boxes; flag() puts the words beside them.
RegimSummary::RegimSummary()
    : Check1(checkBoxes("Check1", QStringList(3))), Check2(checkBoxes("Check2", QStringList(3)))
{
    setObjectName("Picture3");
    for (int line = AlgorithmLine; line < LineEnd; ++line)
        TxT3[line] = paragraph(indexed("TxT3", line));
    // The boxes keep the order of controlModes, but are laid out from the last to the first.
    QLayout* modes = row({flag(Check1[2], 0, "Само Контроль"), flag(Check1[1], 6, "Мягкий контроль"),
                          flag(Check1[0], 7, "Жесткий контроль")});
    QLayout* results = row(
        {flag(Check2[0], 10, "Зачет  Незачет"), flag(Check2[1], 9, "Отметка"), flag(Check2[2], 8, "Оценка")});
    layOut(this, QColor(208, 221, 221),
           {section("LbL(0)", "Алгоритм тестирования:", {TxT3[AlgorithmLine]}),
            section("LbL(1)", "Длительность тестирования:", {TxT3[TimeLine]}),
            section("LbL(2)", "Допустимые режимы тестирования:", {modes}),
            section("LbL(3)", "Допустимые способы оценивания:", {results}),
            section("LbL(4)",
                    "Информация на экране:", {TxT3[VerdictLine], TxT3[CounterLine], TxT3[TimerLine]})});
}

void RegimSummary::ShowRegim(const Regim& regim)
{
    tick(Check1, regim.controlModes);
    tick(Check2, {regim.ocenka.zachet, regim.ocenka.mark, regim.ocenka.rating});
    TxT3[AlgorithmLine]->setText(wording(
        regim.algorithm, {"строгой последовательности", "по возрастанию сложности", "случайного выбора ",
                          "адаптивный для классификации", "адаптивный алгоритм"}));
    // All four texts are built on each call, yet the minutes are seen only with the second.
    TxT3[TimeLine]->setText(
        wording(regim.timeMode, {"тест не ограничен во времени",
                                 "тест ограничен по времени - " + numberText(regim.minutes) + "мин.",
                                 "тестовое задание ограничено по времени", "по усмотрению тестируемого"}));
    TxT3[VerdictLine]->setText(
        wording(regim.verdicts,
                {"результат ответа не отображается на экране", "результат ответа отображается на экране",
                 "режим отображения результата ответа устанавливается тестируемым"}));
    TxT3[CounterLine]->setText(
        wording(regim.counter, {"счетчик ТЗ не отображается",
                                "отображается количество оставшихся для предъявления или пройденных ТЗ",
                                "режим отображения счетчика ТЗ устанавливается тестируемым"}));
    TxT3[TimerLine]->setText(
        wording(regim.timer, {"таймер не отображается", "отображается длительность тестирования",
                              "таймер устанавливается по усмотрению тестируемого"}));
}

} // namespace zeb
