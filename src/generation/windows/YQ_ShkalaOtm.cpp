/*
 * Edits a grading scale in a modal window and hands the outcome to a callback. Two copies hold the
 * state: m_form takes the edits, while m_kept is what the caller will get. Changes come from
 * bounds dragged in the strip, text typed in the table and menu commands, and the strip and table
 * are then redrawn from m_form. A cell still being edited is finished before a drag or a command
 * touches m_form. The exit command stores the outcome before it accepts the window.
 */
#include "generation/windows/YQ_ShkalaOtm.h"

#include "generation/ScaleEditing.h"
#include "generation/windows/FormControls.h"
#include "generation/windows/ScaleStrip.h"
#include "ui/Look.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Placement.h"
#include "ui/windows/Prompts.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace zeb {

using namespace ui;

Grading YQ_ShkalaOtm::edit(QWidget* parent, const Bank& bank, const Grading& grading)
{
    // With a store that does nothing, m_kept alone carries the result. The code returned by exec()
    // can be ignored, since a window closed in another way leaves m_kept at the opening or the
    // restored scale.
    YQ_ShkalaOtm window(parent, bank, grading, [](const Grading&) {});
    window.exec();
    return window.m_kept;
}

void YQ_ShkalaOtm::editDefault(QWidget* parent, Bank& bank)
{
    const Store store = [&bank](const Grading& grading) { storeDefaultGrading(bank, grading); };
    YQ_ShkalaOtm window(parent, bank, defaultGradingToEdit(bank), store);
    window.setWindowTitle(window.windowTitle() + ", задаваемой по умолчанию");
    // After Accepted, leave() has already called the store, so only the other ways out need it
    // here.
    if (window.exec() != Accepted)
        store(window.m_kept); // a bank without a default gets one, however the window is left
}

YQ_ShkalaOtm::YQ_ShkalaOtm(QWidget* parent, const Bank& bank, Grading grading, Store store)
    : Window(parent, "YQ_ShkalaOtm", "Установка шкалы отметок"), m_bank(bank), m_store(std::move(store)),
      m_kept(std::move(grading)), m_strip(new ScaleStrip([this](int row, double share) {
          // Runs on a drag, after construction, so it may use m_table although that member is
          // initialised after m_strip.
          m_table->finishEditing();
          dragBound(m_form.grades, row, share);
          showGrades();
      })),
      m_table(new GradeTable(std::bind_front(&YQ_ShkalaOtm::takeText, this))), m_rows(new QScrollArea)
{
    m_rows->setFrameShape(QFrame::NoFrame);
    m_rows->setFocusPolicy(Qt::NoFocus);
    m_rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rows->setWidget(m_table);

    setBackColor(this, kDialogGrey);
    // The texts must stand in the order of Command, because an index is cast straight to it.
    // Command starts at 1 and the list of actions at 0, hence the "- 1" in ShowShkala().
    QMenuBar* menu = commandBar(this, "MnuShkala", {"Добавить", "Удалить", "Восстановить", "Выход"},
                                [this](int index) { run(Command(index)); });
    MnuShkala = menu->actions();

    setLayout(column({m_strip, row({stretch(), m_rows, stretch()})}));
    layout()->setMenuBar(menu);
    // The window takes its size from its contents, so it grows and shrinks when fitRows() resizes
    // the scroll area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_table->setFocus();
    LoadShkala();
    ShowShkala();
}

void YQ_ShkalaOtm::run(Command command)
{
    m_table->finishEditing();
    switch (command) {
    case Add: AddOtmetka(m_form, m_table->SelRow()); break;
    case Delete: DeleteOtmetka(m_form, m_table->SelRow()); break;
    case Restore:
        // Replaces the kept scale at once: answering No on exit, or closing the window, still
        // yields the restored scale. LoadShkala() then drops the edits in m_form.
        m_kept = LoadShkalaRGBT(m_bank);
        LoadShkala();
        break;
    case Exit: return leave();
    }
    ShowShkala();
}

void YQ_ShkalaOtm::takeText(int row, GradeTable::Column column, const QString& text)
{
    if (column == GradeTable::Mark)
        m_form.grades[row].mark = text;
    else if (column == GradeTable::Name)
        m_form.grades[row].name = text;
    else
        typeBound(m_form.grades, row, text);
    // Not ShowShkala(), which would also set the slider back to m_form.zachet and lose the
    // author's choice.
    showGrades();
}

void YQ_ShkalaOtm::LoadShkala()
{
    // With 4 grades, a stored pass level of 7 becomes 4 and one of -1 becomes 0.
    m_form = {m_kept.grades, std::clamp(m_kept.zachet, 0, static_cast<int>(m_kept.grades.size()))};
}

void YQ_ShkalaOtm::ShowShkala()
{
    showGrades();
    m_table->setPassLevel(m_form.zachet);
    MnuShkala[Add - 1]->setEnabled(std::ssize(m_form.grades) < kMaxGrades);
    MnuShkala[Delete - 1]->setEnabled(std::ssize(m_form.grades) > kMinGrades);
}

void YQ_ShkalaOtm::showGrades()
{
    m_strip->DrawOtmetkaBars(m_form.grades);
    m_table->showGrades(m_form.grades);
    fitRows();
}

void YQ_ShkalaOtm::fitRows()
{
    const QMargins margins = layout()->contentsMargins();
    // A window not yet shown has no frame to measure, so the title bar is estimated from the
    // style.
    const int titleBar = isVisible() ? frameGeometry().height() - height()
                                     : style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * margins.top();
    const int others = layout()->menuBar()->sizeHint().height() + m_strip->height() + layout()->spacing() +
                       margins.top() + margins.bottom();
    const int room = screen()->availableGeometry().height() - titleBar - others;
    QSize size = m_table->size();
    // With room for 700 pixels, a table 900 high gets an area 700 high, widened by the scroll bar
    // so that the bar covers no column.
    if (size.height() > room) {
        size.setHeight(std::max(room, 0));
        size.rwidth() += m_rows->verticalScrollBar()->sizeHint().width();
    }
    m_rows->setFixedSize(size);
}

void YQ_ShkalaOtm::leave()
{
    Grading edited{m_form.grades, m_table->passLevel()};
    // The question is asked only if something differs from m_kept. The last share is set to 1
    // after this comparison, so that step alone never raises the question. There must be at least
    // one grade, as back() needs one.
    const bool save =
        edited != m_kept && showMessage(this, QMessageBox::Question, "Шкала отметок", "Сохранить изменения?",
                                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    edited.grades.back().share = 1;
    const Grading outcome = save ? edited : m_kept;
    // Comes before m_kept and accept(): if the store throws, neither is reached and m_form still
    // holds the edits. After No, the kept scale is stored as it was.
    m_store(outcome);
    m_kept = outcome;
    accept();
}

void YQ_ShkalaOtm::resizeEvent(QResizeEvent* event)
{
    Window::resizeEvent(event);
    centreOnScreen(*this);
    const int screenTop = screen()->availableGeometry().top();
    if (frameGeometry().top() < screenTop) // a window as high as the screen keeps its title bar on it
        move(x(), screenTop);
}

} // namespace zeb
