/*
 * Settles the conditions under which a test will run. ShowInfoOptions answers straight from the
 * Regim when it leaves nothing to the testee; otherwise it runs a modal window that offers the
 * open choices and reads them back once it has closed. The constructor builds both frames in full
 * and then hides what the test has fixed. The tick for a limit drives the two time boxes and also
 * the caption of the clock option.
 */
#include "testing/windows/ZEB_Info.h"

#include "testing/windows/TesteeLook.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Focus.h"
#include "ui/windows/Keys.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Window.h"

#include <QCheckBox>
#include <QLineEdit>

namespace zeb {
namespace {

using namespace ui;

constexpr auto kInstructions =
    "Галочка в окошке напротив свойства означает его присутствие во время сеанса тестирования.\r\r"
    "Пустое окошко означает отсутствие указанного свойства.\r\r"
    "Поставить или отменить пометку(галочку) в окошке можно щелчком левой кнопки мыши.";

// TesteeChooses has no caption of its own: like None it falls through to "Длительность
// тестирования", which fits as long as no limit is set.
QString clockCaption(TimeMode mode)
{
    if (mode == TimeMode::WholeTest)
        return "Остаточное время тестирования";
    return mode == TimeMode::EachItem ? "Остаточное время выполнения одного задания"
                                      : "Длительность тестирования";
}

/// The hours or the minutes. Leaving the box turns its text into a whole number; Enter goes to the other box.
class TimeBox : public QLineEdit {
public:
    explicit TimeBox(int highest) : m_highest(highest)
    {
        setMaxLength(4);
        setAlignment(Qt::AlignRight);
        setFixedWidth(pixels(750));
        setEnabled(false);
    }

    // Caps the number at the box's highest value, so 75 typed for the minutes counts as 59. The
    // text itself may still hold the larger number until the focus leaves.
    int value() const { return std::min(leadingInteger(text()), m_highest); }
    // Must be called before the box can receive Enter, since keyPressEvent uses the pointer
    // without a check. buildTimeFrame links the pair while both boxes are still disabled.
    void setOther(TimeBox* other) { m_other = other; }

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        if (ui::leavesControl(*event))
            setText(QString::number(value()));
        QLineEdit::focusOutEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter is not handed on to QLineEdit, so it stays in the box and does not press the
        // default button "Далее" while the time is half entered.
        if (isEnter(*event))
            m_other->setFocus(Qt::TabFocusReason);
        else
            QLineEdit::keyPressEvent(event);
    }

private:
    int m_highest;
    TimeBox* m_other = nullptr;
};

class ZEB_Info : public Window {
public:
    ZEB_Info(QWidget* parent, const Regim& regim);

    // Begins with the conditions that the test itself fixes and overwrites those that were open to
    // the testee.
    Conditions StoreTestingOptions() const;

    /// "Далее" is the only way out.
    void reject() override {}

private:
    QWidget* buildTimeFrame();
    QWidget* buildDisplayFrame();
    void limitToggled(bool limited);

    // A reference, so the Regim must outlive the window. It does in ShowInfoOptions, where the
    // window is a local of the call that receives it.
    const Regim& m_regim;
    QCheckBox* m_timer = named<QCheckBox>("CheckShow(0)");
    QCheckBox* m_counter = named<QCheckBox>("CheckShow(1)");
    QCheckBox* m_verdicts = named<QCheckBox>("CheckShow(2)", "Результат ответа на тестовое задание");
    QCheckBox* m_limited = named<QCheckBox>("CheckShow(3)", "Ограничена");
    TimeBox* m_hours = named<TimeBox>("Txt_Time(0)", 23);
    TimeBox* m_minutes = named<TimeBox>("Txt_Time(1)", 59);
};

ZEB_Info::ZEB_Info(QWidget* parent, const Regim& regim)
    : Window(parent, "ZEB_Info", "Условия тестирования"), m_regim(regim)
{
    setWindowFlags(kWithoutControlBox);
    setBackColor(this, kTesteeBlue);

    QLabel* Image1 = label("Image1");
    Image1->setPixmap(icon("instructions").pixmap(pixels(720, 720), devicePixelRatio()));
    QLabel* heading = label("Lbl(2)", "Отметьте комфортные для Вас условия тестирования.");
    heading->setFont(serifFont(13, Bold));
    setTextColor(heading, QColor(0xc0, 0, 0));
    QLabel* instructions = label("Lbl(3)", kInstructions);
    instructions->setWordWrap(true);
    setTextColor(instructions, kTitleBlue);

    QPushButton* CmdDalee = button("CmdDalee", "Далее");
    CmdDalee->setMinimumSize(pixels(1452, 420));
    connect(CmdDalee, &QPushButton::clicked, this, &QDialog::accept);
    setDefaultButton(CmdDalee);

    QWidget* timeFrame = buildTimeFrame();
    QWidget* displayFrame = buildDisplayFrame();
    setLayout(column({row({Image1, {heading, 1}}), timeFrame, displayFrame, space(4), instructions, space(4),
                      row({stretch(), CmdDalee, stretch()})}));
    // With this frame hidden the testee cannot tick the limit, so the time mode of the test passes
    // through StoreTestingOptions unchanged.
    timeFrame->setHidden(regim.timeMode != TimeMode::TesteeChooses);
    displayFrame->setHidden(!testeeChoosesDisplay(regim));
    fixSize({});
}

QWidget* ZEB_Info::buildTimeFrame()
{
    m_hours->setOther(m_minutes);
    m_minutes->setOther(m_hours);
    connect(m_limited, &QCheckBox::toggled, this, &ZEB_Info::limitToggled);
    return frame("Frm(0)", "Продолжительность тестирования",
                 row({m_limited, space(16), m_hours, label("Lbl(0)", "час"), space(8), m_minutes,
                      label("Lbl(1)", "мин"), stretch()}));
}

QWidget* ZEB_Info::buildDisplayFrame()
{
    QWidget* result =
        frame("Frm(1)", "Отображение информации на экране", column({m_verdicts, m_counter, m_timer}));
    m_counter->setText(m_regim.algorithm == Algorithm::Classification ? "Количество предъявленных заданий"
                                                                      : "Остаточное количество заданий");
    m_timer->setText(clockCaption(m_regim.timeMode));
    // Visibility is set after the boxes have gone into the frame, because Qt opens a widget
    // without a parent as a window of its own when it is made visible.
    m_verdicts->setVisible(m_regim.verdicts == Display::TesteeChooses);
    m_counter->setVisible(m_regim.counter == Display::TesteeChooses);
    m_timer->setVisible(m_regim.timer == Display::TesteeChooses);
    return result;
}

void ZEB_Info::limitToggled(bool limited)
{
    // The boxes are emptied on both changes: a limit that is taken back leaves no old time on
    // view, and a new one starts from blank boxes.
    for (TimeBox* box : {m_hours, m_minutes}) {
        box->setEnabled(limited);
        box->clear();
    }
    if (limited)
        m_hours->setFocus();
    // With a limit the clock option speaks of the time that remains, without one of the time that
    // has passed since there is nothing to count down from.
    m_timer->setText(clockCaption(limited ? TimeMode::WholeTest : TimeMode::None));
}

Conditions ZEB_Info::StoreTestingOptions() const
{
    Conditions conditions = conditionsOf(m_regim);
    // Each tick is read under the same condition that made its box visible. Without the check, a
    // hidden and unticked box would switch off a display that the test prescribes.
    if (m_regim.verdicts == Display::TesteeChooses)
        conditions.RegimShowResult = m_verdicts->isChecked();
    if (m_regim.counter == Display::TesteeChooses)
        conditions.RegimShowCounter = m_counter->isChecked();
    if (m_regim.timer == Display::TesteeChooses)
        conditions.RegimShowTimer = m_timer->isChecked();
    if (m_limited->isChecked()) {
        conditions.RegimTimeMode = TimeMode::WholeTest;
        // The limit is in minutes: 1 hour and 30 minutes give 90, and the caps of 23 and 59 keep
        // it to 1439 at most. value() applies those caps even if a box never lost the focus.
        conditions.RegimTimeLimit = toSingle(m_hours->value() * 60 + m_minutes->value());
    }
    return conditions;
}

} // namespace

Conditions ShowInfoOptions(QWidget* parent, const Regim& regim)
{
    if (regim.timeMode != TimeMode::TesteeChooses && !testeeChoosesDisplay(regim))
        return conditionsOf(regim);
    ZEB_Info window(parent, regim);
    // The result of exec() is not needed: reject() does nothing here, so the dialog ends through
    // "Далее".
    window.exec();
    return window.StoreTestingOptions();
}

} // namespace zeb
