/*
 * Runs a single item or a whole test in a modal window. Both windows build on ZEB_Test and
 * override its steps: the trial window repeats its one item, while the run window passes verdicts
 * and skips to the TestRun and asks it for the next item. When no item is left, or the run is
 * ended early, the same dialog stays open and shows the results in a panel.
 */
#include "testing/windows/Trial.h"

#include "presentation/windows/Loading.h"
#include "presentation/windows/YQ_PrintTZ.h"
#include "presentation/windows/ZEB_Help.h"
#include "testing/RunFiles.h"
#include "testing/TestRun.h"
#include "testing/windows/RezultPanel.h"
#include "testing/windows/ZEB_Info.h"
#include "testing/windows/ZEB_LeveL.h"
#include "testing/windows/ZEB_Test.h"
#include "ui/windows/Background.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Prompts.h"

#include <QBoxLayout>

namespace zeb {
namespace {

/// Presents the same item again and again, and records nothing.
class ItemTrialWindow : public ZEB_Test {
public:
    ItemTrialWindow(QWidget* parent, const Bank& bank, const Item& item, TimeMode timeMode,
                    const Clock& clock, Random& random)
        : ZEB_Test(parent, "Конструктор тестов ZEB_ТЕСТ. Пробное выполнение тестового задания.", bank,
                   {.RegimTimeMode = timeMode}, clock, random),
          m_item(item)
    {
    }

private:
    void presentNext() override { PrepareFormTZ(m_item); }

    void endEarly(bool /*interrupted*/) override
    {
        endTesting();
        accept();
    }

    const Item m_item;
};

/// Presents the items of a run, and then its results.
class TestRunWindow : public ZEB_Test {
public:
    TestRunWindow(QWidget* parent, Bank& bank, TestRun& run, const Clock& clock, Random& random)
        : ZEB_Test(parent, "ZEB  " + bank.CurrentNtzName + ". " + run.CurrentTestName(), bank,
                   run.conditions(), clock, random),
          m_bank(bank), m_run(run), m_clock(clock)
    {
    }

private:
    void presentNext() override;
    void checked(const Attempt& attempt) override { m_run.record(attempt); }
    bool allowsSkipping() const override { return true; }
    void skipped() override { m_run.SkipTZ(); }
    void endEarly(bool interrupted) override { ShowRezultTesting(m_run.results(interrupted)); }
    void paintEvent(QPaintEvent* event) override;

    void ShowRezultTesting(const RezultTexts& results);
    void readProtokol(const RezultTexts& results);

    Bank& m_bank;
    TestRun& m_run;
    const Clock& m_clock;
    RezultPanel* m_panel = nullptr;
    QString ProtocolPath;
};

void TestRunWindow::presentNext()
{
    auto next = m_run.NextTZ([this](ItemId id) { return loadCurrentTZ(this, m_bank, id); });
    if (next) {
        setWindowTitle(next->caption);
        showCounter(m_run.counter());
        PrepareFormTZ(std::move(next->item));
        return;
    }
    // Taken before the message, because the results end at the present moment: the time the testee
    // spends on the message would otherwise lengthen the run.
    const RezultTexts results = m_run.results(false);
    if (!m_run.hasEnoughItems())
        ui::ShowErrS(this, ui::Coded::TooFewItems);
    ShowRezultTesting(results);
}

void TestRunWindow::ShowRezultTesting(const RezultTexts& results)
{
    endTesting();
    setWindowTitle("Орвента ZEB");
    // A non-null m_panel also switches paintEvent() to the background of the results. The results
    // are captured by value, since the reference may be to a local of the caller that is gone
    // before the button is clicked.
    m_panel =
        new RezultPanel(results, {.exit = [this] { accept(); },
                                  .browseErrors = [this] { ShowProtokol(this, m_bank, m_run.errors()); },
                                  .readProtokol = [this, results] { readProtokol(results); }});
    layout()->addWidget(m_panel);
    layout()->setAlignment(m_panel, Qt::AlignCenter);
    m_panel->show();
    m_panel->setFocus(); // not "Выход": a key that was meant for an answer must not close the results
    update();
}

void TestRunWindow::readProtokol(const RezultTexts& results)
{
    // The protocol is written on the first click and its path kept, so further clicks show the
    // same file. If writing throws, the path stays empty and the next click tries again.
    if (ProtocolPath.isEmpty())
        ProtocolPath = WriteProtokol(m_bank, results, m_run.errors(), m_clock.localTime());
    showRecommendations(this, ProtocolPath, *m_panel);
}

void TestRunWindow::paintEvent(QPaintEvent* /*event*/)
{
    if (m_panel)
        ui::PaintFormBackground(*this, ui::Background::Results);
}

} // namespace

void PlayTZ(QWidget* parent, Bank& bank, ItemId id, const Clock& clock)
{
    if (const std::optional<Item> item = loadCurrentTZ(parent, bank, id))
        ExecuteWizardTZ(parent, bank, *item, true, clock);
}

void ExecuteWizardTZ(QWidget* parent, const Bank& bank, const Item& item, bool withTimeLimit,
                     const Clock& clock)
{
    Random random = freshRandom();
    ItemTrialWindow(parent, bank, item, withTimeLimit ? TimeMode::EachItem : TimeMode::None, clock, random)
        .exec();
}

void BeginTesting(QWidget* parent, Bank& bank, TestId id, const Clock& clock)
{
    const std::optional<Regim> regim = readRegim(bank, id);
    if (!regim)
        return;
    // An empty level means that the question gave no answer, and the test is not begun. The other
    // algorithms get 0, which passes the check below and is ignored by the draw.
    const std::optional<int> level =
        regim->algorithm == Algorithm::Attestation ? askKnowledgeLevel(parent) : 0;
    if (!level)
        return;
    const Conditions conditions = ShowInfoOptions(parent, *regim);

    // Declared before the run and the window, which are both given a reference to it: locals are
    // destroyed in reverse order, so it outlives them. The run notes its start in its constructor,
    // after the questions, so the time spent on those does not count.
    Random random = freshRandom();
    TestRun run = ui::whileBusy([&] { return TestRun(bank, *regim, conditions, *level, clock, random); });
    if (run.hasEnoughItems())
        TestRunWindow(parent, bank, run, clock, random).exec();
    else
        ui::ShowErrS(parent, ui::Coded::TooFewItems);
}

} // namespace zeb
