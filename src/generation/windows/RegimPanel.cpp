/*
 * Lays out six frames of controls and converts between them and a Regim. showRegim spreads a
 * record over the controls, and applyTo writes their state into a copy of the record it is given,
 * so fields without a control pass through unchanged. In between, the choice of algorithm and of
 * time mode decides, through offer, which clock box and which counter box can be ticked. The
 * minutes go through typedMinutes both when the box is left and when the record is read, so both
 * give the same number.
 */
#include "generation/windows/RegimPanel.h"

#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Focus.h"
#include "ui/windows/Layouts.h"

#include <QLineEdit>

namespace zeb {
namespace {

using namespace ui;

constexpr int kMinutesLength = 4;

QLayout* stacked(const QList<QAbstractButton*>& buttons)
{
    return column({buttons.begin(), buttons.end()});
}

/// A frame that is at least as high as designed, and grows in proportion to that.
Cell parameters(int index, const QString& caption, int heightTwips, QLayout* choices)
{
    choices->setContentsMargins(16, 6, 8, 6);
    QGroupBox* box = captionedFrame(indexed("Frame", index), caption, 10.8, sansFont(10), choices);
    // The larger of the two heights keeps the choices from being squeezed when their font needs
    // more room than the design gave.
    box->setMinimumHeight(std::max(pixels(heightTwips), box->minimumSizeHint().height()));
    return {box, heightTwips};
}

} // namespace

// The order of the captions matters: CheckScreen is indexed by Screen, and the ticks of
// CheckOcenka are read back as zachet, mark and rating.
RegimPanel::RegimPanel()
    : OptAlgTesting(optionButtons(this, "OptAlgTesting",
                                  {"Строго последовательный", "По возрастанию сложности", "Случайного выбора",
                                   "Адаптивный < Классификация >", "Адаптивный < Аттестация >"})),
      OptTimeLimit(optionButtons(this, "OptTimeLimit",
                                 {"Отсутствуют", "Ограничен во времени Тест",
                                  "Ограничено по времени каждое ТЗ", "Устанавливается Тестируемым"})),
      OptRezult(optionButtons(this, "OptRezult",
                              {"Не отображаются", "Отображаются", "На усмотрение Тестируемого"})),
      OptControl(checkBoxes("OptControl", {"Жесткий", "Мягкий", "Самостоятельный"})),
      CheckOcenka(
          checkBoxes("CheckOcenka", {"Зачет/Незачет", "Класс (Отметка)", "Рейтинг (процентильный балл)"})),
      CheckScreen(
          checkBoxes("CheckScreen", {"Длительность Теста", "Остаточное время Теста", "Остаточное кол-во ТЗ",
                                     "Кол-во предъявленных ТЗ ", "На усмотрение Тестируемого"})),
      InputTime(named<QLineEdit>("InputTime"))
{
    setObjectName("Picture2");
    build();
    InputTime->installEventFilter(this);
    // idToggled is also emitted when a button is checked by code, so showRegim sets off these two
    // handlers just as the author does.
    connect(OptAlgTesting, &QButtonGroup::idToggled, this, &RegimPanel::followAlgorithm);
    connect(OptTimeLimit, &QButtonGroup::idToggled, this, &RegimPanel::followTimeMode);
    // clicked, unlike toggled, is not emitted by setChecked. With toggled, showRegim would wipe a
    // clock box it had just ticked whenever it went on to tick TesteeChooses for the counter.
    connect(CheckScreen[TesteeChooses], &QAbstractButton::clicked, this, [this] {
        for (const Screen box : {TimeSpent, TimeLeft, ItemsLeft, ItemsShown})
            CheckScreen[box]->setChecked(false);
    });
}

void RegimPanel::build()
{
    constexpr int kGap = 12;
    QBoxLayout* left =
        column({parameters(0, "Алгоритм тестирования", 2175, stacked(OptAlgTesting->buttons())),
                parameters(2, "Допустимые способы оценивания", 1455, stacked(CheckOcenka)),
                parameters(1, "Временные Ограничения", 1815, timeLimits())});
    QBoxLayout* right =
        column({parameters(3, "Режимы проверки", 1515, stacked(OptControl)),
                parameters(4, "Информация на экране", 2535, stacked(CheckScreen)),
                parameters(5, "Результаты ответа на ТЗ", 1455, stacked(OptRezult->buttons()))});
    setLayout(tight(row({{tight(left, kGap), 50}, {tight(right, kGap), 45}}), 2 * kGap));
}

QLayout* RegimPanel::timeLimits()
{
    InputTime->setMaxLength(kMinutesLength);
    InputTime->setAlignment(Qt::AlignCenter);
    InputTime->setFixedWidth(52);
    setToolTipText(InputTime, "Допускается ввод только целого числа");
    QLabel* Label2 = label("Label2", "мин.");
    Label2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return column({OptTimeLimit->button(0), row({OptTimeLimit->button(1), InputTime, {Label2, 1}}),
                   OptTimeLimit->button(2), OptTimeLimit->button(3)});
}

void RegimPanel::showRegim(const Regim& regim)
{
    tick(OptControl, regim.controlModes);
    tick(CheckOcenka, {regim.ocenka.zachet, regim.ocenka.mark, regim.ocenka.rating});
    // The algorithm and the time mode come before the minutes and the screen boxes, because their
    // handlers enable and clear those controls.
    selectCode(OptAlgTesting, regim.algorithm);
    selectCode(OptTimeLimit, regim.timeMode);
    selectCode(OptRezult, regim.verdicts);
    // Set after the time mode, since changing to a mode other than WholeTest writes 0 here. In
    // this order the stored minutes stay in the box even while it is disabled.
    InputTime->setText(QString::number(wholeMinutes(regim.minutes)));

    // Just one box of the clock pair and one of the counter pair are set below, so the other of
    // each has to start out clear.
    for (QAbstractButton* box : CheckScreen)
        box->setChecked(false);
    CheckScreen[regim.timeMode == TimeMode::WholeTest ? TimeLeft : TimeSpent]->setChecked(regim.timer ==
                                                                                          Display::Shown);
    // hasFixedOrder reads the buttons and not regim, so the algorithm must have been selected by
    // now.
    CheckScreen[hasFixedOrder() ? ItemsLeft : ItemsShown]->setChecked(regim.counter == Display::Shown);
    CheckScreen[TesteeChooses]->setChecked(regim.timer == Display::TesteeChooses ||
                                           regim.counter == Display::TesteeChooses);
}

Regim RegimPanel::applyTo(Regim regim) const
{
    const auto [zachet, mark, rating] = ticks(CheckOcenka);
    regim.ocenka = {zachet, mark, rating};
    regim.controlModes = ticks(OptControl);
    regim.algorithm = selectedCode<Algorithm>(OptAlgTesting);
    regim.timeMode = selectedCode<TimeMode>(OptTimeLimit);
    regim.verdicts = selectedCode<Display>(OptRezult);
    regim.minutes = typedMinutes();
    regim.timer = display(TimeSpent, TimeLeft);
    regim.counter = display(ItemsLeft, ItemsShown);
    return regim;
}

bool RegimPanel::eventFilter(QObject* watched, QEvent* event)
{
    // InputTime is the one control this filter is installed on, so watched needs no check. The
    // event itself still goes on to the box.
    if (leavesControl(*event))
        InputTime->setText(QString::number(typedMinutes()));
    return QWidget::eventFilter(watched, event);
}

void RegimPanel::followAlgorithm()
{
    offer(ItemsLeft, hasFixedOrder());
    offer(ItemsShown, !hasFixedOrder());
}

void RegimPanel::followTimeMode()
{
    const auto mode = selectedCode<TimeMode>(OptTimeLimit);
    // OptTimeLimit has a fourth button besides the modes named here; for that one neither clock
    // box is offered.
    offer(TimeSpent, mode == TimeMode::None || mode == TimeMode::EachItem);
    offer(TimeLeft, mode == TimeMode::WholeTest);
    InputTime->setEnabled(mode == TimeMode::WholeTest);
    // The typed minutes are not kept: going from WholeTest to another mode and back leaves 0 in
    // the box.
    if (mode != TimeMode::WholeTest)
        InputTime->setText("0");
}

void RegimPanel::offer(Screen box, bool offered)
{
    CheckScreen[box]->setEnabled(offered);
    // display looks at the tick and not at whether the box is enabled, so a tick left in a
    // disabled box would still count as Shown.
    if (!offered)
        CheckScreen[box]->setChecked(false);
}

/// The whole minutes that a run will use, as the box's hint asks for.
int RegimPanel::typedMinutes() const
{
    return wholeMinutes(toSingle(typedNumber(InputTime->text())));
}

Display RegimPanel::display(Screen one, Screen other) const
{
    // A tick for the clock or counter itself outweighs TesteeChooses, which both share. With
    // TimeLeft and TesteeChooses ticked, the timer is Shown and the counter is TesteeChooses.
    if (CheckScreen[one]->isChecked() || CheckScreen[other]->isChecked())
        return Display::Shown;
    return CheckScreen[TesteeChooses]->isChecked() ? Display::TesteeChooses : Display::Hidden;
}

bool RegimPanel::hasFixedOrder() const
{
    // The other algorithms count as having no fixed order, so they get ItemsShown in place of
    // ItemsLeft.
    const auto algorithm = selectedCode<Algorithm>(OptAlgTesting);
    return algorithm == Algorithm::Sequential || algorithm == Algorithm::ByDifficulty;
}

} // namespace zeb
