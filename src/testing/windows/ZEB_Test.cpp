#include "testing/windows/ZEB_Test.h"

#include "presentation/windows/ItemHost.h"
#include "presentation/windows/ZEB_Help.h"
#include "testing/RunFiles.h"
#include "testing/windows/AttemptView.h"
#include "testing/windows/Calculator.h"
#include "testing/windows/VerdictBox.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Prompts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace zeb {
namespace {

using namespace ui;

/// Several times a second, so that the clock never seems to skip one.
constexpr std::chrono::milliseconds kTick(100);

/// What an X server makes of F5 while Ctrl and Alt are held: the key that switches to the fifth console.
constexpr quint32 kSwitchToConsole5 = 0x1008FE05;

bool isConsoleKey(const QKeyEvent& event)
{
    return event.nativeVirtualKey() == kSwitchToConsole5;
}

bool isF5(const QKeyEvent& event)
{
    return event.key() == Qt::Key_F5 || isConsoleKey(event);
}

} // namespace

ZEB_Test::ZEB_Test(QWidget* parent, const QString& caption, const Bank& bank, const Conditions& conditions,
                   const Clock& clock, Random& random)
    : Window(parent, "ZEB_Test", caption), m_bank(bank), m_showsVerdicts(conditions.RegimShowResult),
      m_clock(clock), m_random(random), CalcPath(GetCalcPath()), m_time(clock, conditions),
      m_view(new AttemptView(bank)), m_verdictBox(new VerdictBox(m_view)),
      m_bar(conditions, !CalcPath.isEmpty()), m_timer(named<QTimer>("Timer(2)", this))
{
    setLayout(tight(column({{m_view, 1}, m_bar.PctDown})));
    coverScreen(*this);
    setDefaultButton(m_showsVerdicts ? m_bar.ready : m_bar.next);
    m_timer->setInterval(kTick);
    connectControls();
    enableButtons();
    qApp->installEventFilter(this);
}

void ZEB_Test::connectControls()
{
    onSignal(m_view, &ItemView::elementClicked, this, [this](int index) {
        m_attempt.value().ClickElement(index);
        answerChanged();
    });
    onSignal(m_view, &ItemView::answerTyped, this, [this](const QString& text) {
        m_attempt.value().type(text);
        answerChanged();
    });
    onSignal(m_timer, &QTimer::timeout, this, [this] { tick(); });

    onClick(m_bar.help, this, [this] { showAnswerRules(this, m_view->item().tipTZ); });
    onClick(m_bar.calculator, this, [this] { restartCalculator(CalcPath); });
    onClick(m_bar.rearrange, this, [this] {
        m_view->rearrange(m_attempt.value().answer().numbers);
        m_bar.rearrange->setEnabled(false);
    });
    onClick(m_bar.ready, this, [this] { check(); });
    onClick(m_bar.next, this, [this] { goNext(); });
    onClick(m_bar.skip, this, [this] {
        skipped();
        moveOn();
    });
    onClick(m_bar.interrupt, this, [this] { askToInterrupt(); });
}

void ZEB_Test::PrepareFormTZ(Item item)
{
    m_time.startItem(item.timeLimit);
    m_view->present(m_attempt.emplace(std::move(item), m_random));
    enableButtons();
    m_view->focusAnswer();
    m_bar.LblTime->setText(m_time.reading());
    m_timer->start();
}

void ZEB_Test::showCounter(int count)
{
    m_bar.LblNumberTZ->setNum(count);
}

void ZEB_Test::answerChanged()
{
    m_view->follow(*m_attempt);
    enableButtons();
}

void ZEB_Test::check()
{
    const Verdict verdict = m_attempt.value().check();
    checked(*m_attempt);
    if (!m_showsVerdicts)
        return;
    answerChanged();
    m_verdictBox->ShowRezAnswer(verdict);
    m_time.startVerdict();
    m_bar.next->setFocus();
}

void ZEB_Test::goNext()
{
    if (m_attempt && !m_attempt->verdict())
        check();
    moveOn();
}

/// The old item goes first. If the next one fails to come, or a message holds it up, no click and no limit
/// can reach an item that the run has left.
void ZEB_Test::moveOn()
{
    m_timer->stop();
    m_attempt.reset();
    m_view->ClearTZ();
    m_verdictBox->hide();
    enableButtons();
    presentNext();
}

void ZEB_Test::askToInterrupt()
{
    // The time runs on under the question, and may have ended the test meanwhile.
    if (confirm(this, "Тестирование", "Вы действительно хотите прервать тест?") && !m_ended)
        endEarly(true);
}

void ZEB_Test::endTesting()
{
    m_ended = true;
    m_timer->stop();
    m_view->hide();
    m_bar.PctDown->hide();
    for (QDialog* outdated : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        outdated->reject();
}

void ZEB_Test::tick()
{
    m_bar.LblTime->setText(m_time.reading());
    if (m_time.testIsOver())
        endEarly(false);
    else if (m_time.verdictIsOver())
        moveOn();
    else if (m_time.itemIsOver() && !m_attempt.value().verdict())
        itemTimeIsUp();
}

void ZEB_Test::itemTimeIsUp()
{
    if (!m_showsVerdicts)
        return goNext();
    check();
    setFocus(); // on no button, for the testee may still be typing
}

void ZEB_Test::enableButtons()
{
    const Family family = m_attempt ? m_attempt->item().family() : Family::None;
    const bool answering = m_attempt && !m_attempt->verdict();
    const bool complete = answering && m_attempt->isComplete();
    m_bar.rearrange->setVisible(family == Family::Order);
    m_bar.rearrange->setEnabled(complete);
    m_bar.ready->setEnabled(complete || (answering && family == Family::Open));
    m_bar.next->setEnabled(!answering || (complete && !m_showsVerdicts));
    m_bar.skip->setEnabled(answering && allowsSkipping());
}

void ZEB_Test::reject()
{
    if (m_ended)
        Window::reject();
    else
        runCommand(this, [this] { askToInterrupt(); });
}

void ZEB_Test::keyPressEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat()) // an Enter that is held down would answer one item after another
        return;
    Window::keyPressEvent(event);
}

bool ZEB_Test::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees F5 before its controls, for a box takes every key that is released in it.
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.isAutoRepeat() || !isF5(key))
        return false;

    const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier;
    if (press) {
        m_f5Down = true;
        if (isConsoleKey(key) || (key.modifiers() & chord) == chord)
            writeErrorNote();
    } else if (!std::exchange(m_f5Down, false)) {
        // An X server that switches consoles keeps the press of the chord to itself and lets only the release
        // through: as the console key, or as F5 when Ctrl and Alt went up first.
        writeErrorNote();
    }
    return true;
}

void ZEB_Test::writeErrorNote()
{
    WriteErrorTZ(m_bank, m_bank.CurrentIdTZ, m_clock.localTime());
}

} // namespace zeb
