/*
 * Lists a bank's tests in a two-level tree beside a panel that describes the selected node, and
 * starts a trial run of the selected test. The tests are read once, and a leaf's row is its index
 * in m_tests, so the tree must keep the order of that vector. Selecting a test writes the bank's
 * CurrentTestId, which the start key then passes on. A bank without tests gets a message, and the
 * window closes.
 */
#include "generation/windows/YQ_ViborTest.h"

#include "generation/TestFamily.h"
#include "generation/windows/FamilyPanels.h"
#include "generation/windows/FormControls.h"
#include "testing/windows/Trial.h"
#include "ui/Look.h"
#include "ui/windows/Command.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Menus.h"
#include "ui/windows/Prompts.h"

#include <QStackedWidget>
#include <QTreeWidget>

namespace zeb {
namespace {

using namespace ui;

/// The indexes of the panels.
enum Panel { BankPanel, TestPanel };

} // namespace

void YQ_ViborTest::browse(QWidget* parent, Bank& bank)
{
    YQ_ViborTest(parent, bank).exec();
}

YQ_ViborTest::YQ_ViborTest(QWidget* parent, Bank& bank)
    : Window(parent, "YQ_ViborTest", "Семейство Тестов (" + bank.CurrentNtzPath() + ")"), m_bank(bank),
      m_tests(readTestFamily(bank)), Testing(action(this, "Testing", "Начать тестирование", "start-test")),
      TrvBT(named<QTreeWidget>("TrvBT")), m_summary(new RegimSummary), m_panels(new QStackedWidget)
{
    setBackColor(this, QColor(192, 192, 192));
    m_panels->insertWidget(BankPanel, scrolling(identityPanel(readIdentity(bank))));
    m_panels->insertWidget(TestPanel, scrolling(m_summary));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 6);
    grid->setVerticalSpacing(2);
    grid->addWidget(toolbar(), 0, 0);
    grid->addWidget(TrvBT, 1, 0);
    grid->addWidget(m_panels, 1, 1);
    grid->setColumnStretch(0, 45);
    grid->setColumnStretch(1, 55);

    // After a run the chosen test is chosen again, with the mouse or with Enter.
    connect(TrvBT, &QTreeWidget::currentItemChanged, this, &YQ_ViborTest::ShowSelectedNode);
    // currentItemChanged is silent when the current item is picked again, so these two signals are
    // what enables Testing once more after a run.
    connect(TrvBT, &QTreeWidget::itemClicked, this, &YQ_ViborTest::ShowSelectedNode);
    connect(TrvBT, &QTreeWidget::itemActivated, this, &YQ_ViborTest::ShowSelectedNode);
    // Both panels stay hidden until a node is shown, and keep their place meanwhile.
    QSizePolicy keepsPlace = m_panels->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    m_panels->setSizePolicy(keepsPlace);
    m_panels->hide();
    // Must follow both the connections and hide(): it makes the root current, which calls
    // ShowSelectedNode() and reveals the bank's panel. Hiding later would cover that panel again.
    FillTestFamily();
    coverMainWindow(1);
    setFixedSize(size());
}

QWidget* YQ_ViborTest::toolbar()
{
    QAction* Nazad = action(this, "Nazad", "Возвращение в Диспетчер Конструктора Тестов", "exit");
    onClick(Nazad, this, [this] {
        // Leaving by this key clears the selection in the bank, so no test stays current for the
        // caller.
        m_bank.CurrentTestId = 0;
        accept();
    });
    onClick(Testing, this, [this] {
        TrvBT->setFocus(); // the key is about to be disabled
        Testing->setEnabled(false);
        // The key is enabled only while a test is selected, so CurrentTestId is the one that
        // ShowSelectedNode() wrote for it.
        BeginTesting(this, m_bank, m_bank.CurrentTestId);
    });

    auto* Toolbar1 = named<QToolBar>("Toolbar1");
    Toolbar1->setIconSize({32, 32});
    for (QAction* key : {Testing, Nazad})
        addKey(Toolbar1, key);
    QLabel* sbr = label("sbr", " Всего Тестов: " + QString::number(m_tests.size()));
    sbr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label takes all the width that the keys leave, which puts the count at the right edge.
    sbr->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Toolbar1->addWidget(sbr);
    return Toolbar1;
}

void YQ_ViborTest::FillTestFamily()
{
    TrvBT->setHeaderHidden(true);
    TrvBT->setUniformRowHeights(true);
    TrvBT->setIconSize({22, 22});

    auto* root = new QTreeWidgetItem(TrvBT, {m_bank.CurrentNtzName});
    root->setIcon(0, icon("node-bank"));
    const QIcon testIcon = icon("node-test");
    // Leaves are added in the order of m_tests; ShowSelectedNode() relies on it to find a test by
    // its row.
    for (const Regim& test : m_tests)
        (new QTreeWidgetItem(root, {test.TestName}))->setIcon(0, testIcon);
    if (m_tests.empty()) {
        // Nothing is chosen behind the message that closes the window, not even by the focus.
        TrvBT->setFocusPolicy(Qt::NoFocus);
        Testing->setEnabled(false);
        return;
    }
    root->setExpanded(true);
    // Fires currentItemChanged, so the window opens with the bank's panel shown and Testing
    // disabled.
    TrvBT->setCurrentItem(root);
    TrvBT->setFocus();
}

void YQ_ViborTest::ShowSelectedNode()
{
    const QModelIndex node = TrvBT->currentIndex();
    // Only the root has no valid parent. The third leaf has row 2 and shows m_tests[2]. Selecting
    // the root leaves CurrentTestId as it was, but disables the key that would use it.
    const bool isTest = node.parent().isValid();
    if (isTest) {
        m_bank.CurrentTestId = m_tests[node.row()].idTest;
        m_summary->ShowRegim(m_tests[node.row()]);
    }
    m_panels->setCurrentIndex(isTest ? TestPanel : BankPanel);
    m_panels->show();
    Testing->setEnabled(isTest);
}

void YQ_ViborTest::firstShown()
{
    // Done here and not in the constructor, because a dialog rejected before exec() would still be
    // opened by it.
    if (m_tests.empty()) {
        ShowErrS(this, Coded::NoTests);
        reject();
    }
}

} // namespace zeb
