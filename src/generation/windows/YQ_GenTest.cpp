/*
 * Runs the window that lists the tests of a bank and edits the one that is shown. m_entry,
 * m_regim, m_grading and the controls of m_panel describe that test together, and LoadRegim
 * replaces them as a set. Edits gather there until SaveRegim is given the panel's values applied
 * to m_regim, along with m_grading; renaming and deleting go to the bank at once. Each command
 * first passes finishRenaming, so a name still being typed is settled before anything else
 * happens.
 */
#include "generation/windows/YQ_GenTest.h"

#include "base/Collation.h"
#include "base/Text.h"
#include "generation/TestFamily.h"
#include "generation/windows/FormControls.h"
#include "generation/windows/RegimPanel.h"
#include "generation/windows/YQ_AlgRezult.h"
#include "generation/windows/YQ_ShkalaOtm.h"
#include "generation/windows/YQ_TreeTest.h"
#include "ui/Look.h"
#include "ui/windows/Command.h"
#include "ui/windows/Focus.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Prompts.h"

#include <QLineEdit>
#include <QListWidget>

namespace zeb {
namespace {

using namespace ui;

constexpr int kTestIdRole = Qt::UserRole;

} // namespace

void YQ_GenTest::edit(QWidget* parent, Bank& bank)
{
    YQ_GenTest window(parent, bank);
    window.fillList();
    window.exec();
}

YQ_GenTest::YQ_GenTest(QWidget* parent, Bank& bank)
    : Window(parent, "YQ_GenTest", "Генератор Тестов"), m_bank(bank)
{
    build();
    TextRegim->installEventFilter(this);
    // Return only moves the focus; it is leaving the box that makes eventFilter finish the rename.
    connect(TextRegim, &QLineEdit::returnPressed, List1, qOverload<>(&QWidget::setFocus));
    connect(List1, &QListWidget::itemSelectionChanged, this, &YQ_GenTest::followSelection);
    // A click on the test already shown does not change the selection, so followSelection stays
    // silent. Reading the test again here replaces unsaved changes with what the bank holds.
    onSignal(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* entry) {
        if (entry == m_entry)
            LoadRegim(entry);
    });
    List1->setFocus();
    coverMainWindow(1.3);
}

void YQ_GenTest::build()
{
    setBackColor(this, kWorkTeal);

    TextRegim = named<QLineEdit>("TextRegim");
    TextRegim->setFont(monoFont(9));
    TextRegim->setMinimumHeight(33);
    TextRegim->setTextMargins(4, 0, 4, 0);
    // The box is enabled only while a rename is open, and finishRenaming relies on that as its
    // sign.
    TextRegim->setEnabled(false);
    setToolTipText(TextRegim, "Тест, параметры которого отображены справа");

    m_panel = new RegimPanel;
    QWidget* panels = panel({}, tight(row({{familyPanel(), 25}, {m_panel, 74}}), 24));
    setLayout(column({panel("Picture3", tight(row({TextRegim}))), space(6), {scrolling(panels), 1}}));
    layout()->setMenuBar(commandBar(this, "cmdGen", {"Новый Тест", "Переименовать", "Удалить", "Выход"},
                                    [this](int index) { run(Command(index)); }));
}

QWidget* YQ_GenTest::familyPanel()
{
    QLabel* Label3 = label("Label3", "Семейство Тестов");
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(serifFont(10.8, Bold));
    setTextColor(Label3, kTitleBlue);

    List1 = named<QListWidget>("List1");
    List1->setFont(monoFont(9));
    List1->setSpacing(1);
    setToolTipText(List1, "Список тестов");

    QPushButton* composition = addButton("CmdAlgoritm", "Состав теста", {}, [this] { editComposition(); });
    QPushButton* scale = addButton("CmdOtmetka(0)", "Шкала оценивания", "Установка шкалы отметок",
                                   [this] { m_grading = YQ_ShkalaOtm::edit(this, m_bank, m_grading); });
    QPushButton* algorithms = addButton("CmdOtmetka(1)", "Алгоритмы", "Выбор алгоритмов оценивания", [this] {
        // The choice changes m_regim alone and reaches the bank with the next SaveRegim. A
        // cancelled window leaves m_regim as it was.
        if (const auto chosen = YQ_AlgRezult::ask(this, {m_regim.rezultAlg, m_regim.IMT})) {
            m_regim.rezultAlg = chosen->algorithm;
            m_regim.IMT = chosen->IMT;
        }
    });
    return panel("Picture1",
                 tight(column({Label3, {List1, 1}, space(4), composition, scale, algorithms}), 8));
}

QPushButton* YQ_GenTest::addButton(const QString& name, const QString& caption, const QString& toolTip,
                                   const std::function<void()>& command)
{
    QPushButton* result = button(name, caption, toolTip);
    result->setFont(sansFont(7.8, Bold));
    result->setMinimumHeight(32);
    onClick(result, this, command);
    return result;
}

void YQ_GenTest::fillList()
{
    std::vector<Regim> tests = readTestFamily(m_bank);
    if (tests.empty())
        tests.push_back(NewRegim(m_bank));
    for (const Regim& test : tests)
        addEntry(List1->count(), test);
    // At least one entry exists by now, which matters because LoadRegim uses its argument without
    // a check.
    LoadRegim(List1->item(0));
}

QListWidgetItem* YQ_GenTest::addEntry(int row, const Regim& test)
{
    auto* entry = new QListWidgetItem(test.TestName);
    entry->setData(kTestIdRole, test.idTest);
    List1->insertItem(row, entry);
    return entry;
}

/// A renamed test keeps its place, so the list as a whole may be out of order.
int YQ_GenTest::sortedRow(const QString& name) const
{
    // The new name takes part in the sort as index count, and goes in front of whichever entry
    // follows it there. With rows C, A, D and the new name B, the order is 1, 3, 0, 2; after 3
    // comes 0, so B is inserted at row 0. With no successor it goes to the end.
    const int count = List1->count();
    const std::vector<int> order =
        russianOrder(count + 1, [&](int row) { return row < count ? List1->item(row)->text() : name; });
    const auto successor = std::ranges::find(order, count) + 1;
    return successor == order.end() ? count : *successor;
}

void YQ_GenTest::run(Command command)
{
    // A menu entry does not take the focus from the name box.
    if (!finishRenaming())
        return;
    switch (command) {
    case New: return addTest();
    case Rename:
        if (m_entry) {
            TextRegim->setEnabled(true);
            TextRegim->setFocus();
            TextRegim->selectAll();
        }
        return;
    case Delete: return deleteTest();
    case Exit: AskSaveRegim(); return accept();
    }
}

void YQ_GenTest::addTest()
{
    // The shown test is stored first, so a failure there means that no new test is made. The list
    // changes only after the commit.
    db::Transaction transaction(m_bank.database());
    storeBeforeLeaving();
    const Regim test = NewRegim(m_bank);
    transaction.commit();
    LoadRegim(addEntry(sortedRow(test.TestName), test));
}

void YQ_GenTest::deleteTest()
{
    if (!m_entry)
        return;
    DeleteRegim(m_bank, m_regim.idTest);
    {
        // Removing the entry can change the selection, and followSelection must not run in the
        // middle of that. m_entry is cleared before the entry is destroyed, so it does not point
        // to a freed one.
        const QSignalBlocker blocker(List1);
        delete std::exchange(m_entry, nullptr);
    }
    TextRegim->clear();
    if (List1->count() > 0)
        LoadRegim(List1->item(0));
    else
        TextRegim->setEnabled(false);
}

void YQ_GenTest::AskSaveRegim()
{
    if (confirm(this, {}, "Сохранить Параметры текущего теста ?") && m_entry)
        SaveRegim(m_bank, m_panel->applyTo(m_regim), m_grading);
}

void YQ_GenTest::editComposition()
{
    if (!m_entry)
        return;
    m_bank.CurrentTestId = m_regim.idTest;
    m_regim.OrderNodes = YQ_TreeTest::edit(this, m_bank, m_regim.idTest, m_regim.OrderNodes);
}

void YQ_GenTest::followSelection()
{
    // An empty selection gives null here, and the end of the method then highlights the shown test
    // again.
    QListWidgetItem* entry = List1->selectedItems().value(0);
    if (entry && entry != m_entry && entry != m_refused) {
        // When storing fails, LoadRegim is not reached and m_entry still names the old test.
        const bool shown = runCommand(this, [&] {
            storeBeforeLeaving();
            LoadRegim(entry);
        });
        if (!shown) {
            // A key selects the entry a second time once this returns, and is not to be told again.
            m_refused = entry;
            // The queued call runs from the event loop, after the current event, so a later
            // attempt to select the same entry is handled again.
            QMetaObject::invokeMethod(
                this, [this] { m_refused = nullptr; }, Qt::QueuedConnection);
        }
    }
    selectShownEntry(); // a test that could not be stored stays, with its changes
}

void YQ_GenTest::selectShownEntry()
{
    // Without the blocker this change of selection would call followSelection again.
    const QSignalBlocker blocker(List1);
    List1->setCurrentItem(m_entry, QItemSelectionModel::ClearAndSelect);
}

void YQ_GenTest::LoadRegim(QListWidgetItem* entry)
{
    // A test that cannot be found leaves everything as it is, including m_entry.
    const std::optional<Regim> regim = readRegim(m_bank, entry->data(kTestIdRole).toInt());
    if (!regim)
        return;
    // The grading is read before m_regim and m_entry change, so a failure leaves the former test
    // whole and a later save cannot mix two tests.
    m_grading = gradingOfTest(m_bank, *regim);
    m_regim = *regim;
    m_entry = entry;
    TextRegim->setText(m_regim.TestName);
    m_panel->showRegim(m_regim);
    selectShownEntry();
}

void YQ_GenTest::storeBeforeLeaving()
{
    if (m_entry && !isBlank(m_regim.TestName))
        SaveRegim(m_bank, m_panel->applyTo(m_regim), m_grading);
}

bool YQ_GenTest::finishRenaming()
{
    const QString name = TextRegim->text();
    // An unchanged name counts as settled but leaves the box enabled.
    if (!m_entry || !TextRegim->isEnabled() || name == m_regim.TestName)
        return true;
    // Each attempt that fails tells the author why, and the rename stays open for the next one.
    bool renamed = false;
    // Two failures are told apart. When runCommand itself returns false, the typed name stays for
    // another try; when it succeeds but renamed is still false, the name is taken and the old one
    // returns to the box.
    if (runCommand(this, [&] { renamed = RenameRegim(m_bank, m_regim.idTest, name); }) && !renamed) {
        TextRegim->setText(m_regim.TestName);
        ShowErrS(this, Coded::DuplicateName);
    }
    if (!renamed) {
        TextRegim->setFocus();
        return false;
    }
    // Later saves start from m_regim, so without this they would carry the old name.
    m_regim.TestName = name;
    m_entry->setText(name);
    // Disabling a focused box takes its focus away, which can bring eventFilter back to
    // finishRenaming. The names already match by then, so that call returns true at once.
    TextRegim->setEnabled(false);
    return true;
}

bool YQ_GenTest::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden window no longer starts a rename when the box loses the focus.
    if (watched == TextRegim && leavesControl(*event) && isVisible() && !finishRenaming())
        dropClickBehind(*event);
    return Window::eventFilter(watched, event);
}

} // namespace zeb
