/*
 * Times how long a test run takes to choose and show an item, for each algorithm with the nodes in
 * order and mixed. A Testee holds the bank, the settings and the run; begin has to come before
 * step or spendErrors, since it creates the run that they use. Preparing the Testee stays outside
 * the timing.
 */
#include "benchmarks/Bench.h"
#include "presentation/Loader.h"
#include "testing/TestRun.h"
#include "testing/windows/AttemptView.h"

namespace zeb::bench {
namespace {

/// The large bank's test of all items, taken without the window around the item.
class Testee {
public:
    Testee(Run& run, Algorithm algorithm, bool inOrder) : m_bank(run.copyOfBank()), m_view(m_bank)
    {
        m_regim = readRegim(m_bank, 1).value();
        m_regim.algorithm = algorithm;
        m_regim.OrderNodes = inOrder;
    }

    void begin()
    {
        m_run.emplace(m_bank, m_regim, conditionsOf(m_regim), 3, m_clock, m_random);
        step();
    }

    void step()
    {
        const auto next = m_run->NextTZ([this](ItemId id) { return LoadTZ(m_bank, id); });
        // Throws if the run has no item left, so a benchmark cannot quietly time an empty step.
        m_view.present(Attempt(next.value().item, m_random));
    }

    /// Answers wrongly so often that the next step of a classification leads to the easier band.
    void spendErrors(int count)
    {
        Attempt wrong({.tipTZ = 1, .body = OpenItem()}, m_random);
        wrong.check();
        m_run->record(wrong);
        // The item that begin drew still waits for its answer, so the first error is recorded
        // without a draw and the loop adds a draw and an error for each of the rest. A count of 5
        // gives one error and then four, and leaves no item waiting. The empty Item spares the
        // loading.
        while (--count > 0) {
            m_run->NextTZ([](ItemId) { return Item(); });
            m_run->record(wrong);
        }
    }

    int countFrom(float difficulty) const
    {
        return m_bank.database()
            .queryInteger("SELECT count(*) FROM TestZad WHERE mera2 >= ?", difficulty)
            .value();
    }

private:
    // Declared before the view, which is built from it and must be destroyed first.
    Bank m_bank;
    AttemptView m_view;
    Regim m_regim;
    Clock m_clock;
    Random m_random{1};
    std::optional<TestRun> m_run;
};

Operation::Body firstItem(Algorithm algorithm, bool inOrder)
{
    return [=](Run& run) {
        Testee testee(run, algorithm, inOrder);
        // Covers the creation of the run as well as the choice and drawing of its first item.
        run.measure([&] { testee.begin(); });
    };
}

// The rows are built in place, so the addresses that their constructors put into the list stay
// valid.
const Operation firstItems[] = {
    {"run: start, sequential", 1, firstItem(Algorithm::Sequential, true)},
    {"run: start, sequential, mixed", 1, firstItem(Algorithm::Sequential, false)},
    {"run: start, by difficulty", 1, firstItem(Algorithm::ByDifficulty, true)},
    {"run: start, by difficulty, mixed", 1, firstItem(Algorithm::ByDifficulty, false)},
    {"run: start, random", 1, firstItem(Algorithm::Random, true)},
    {"run: start, random, mixed", 1, firstItem(Algorithm::Random, false)},
    {"run: start, classification", 1, firstItem(Algorithm::Classification, true)},
    {"run: start, classification, mixed", 1, firstItem(Algorithm::Classification, false)},
    {"run: start, attestation", 1, firstItem(Algorithm::Attestation, true)},
    {"run: start, attestation, mixed", 1, firstItem(Algorithm::Attestation, false)},
};

const Operation nextItem("run: next item", 0.1, [](Run& run) {
    Testee testee(run, Algorithm::Random, false);
    testee.begin();
    run.measure([&] { testee.step(); });
});

const Operation stepDown("run: next item, a band lower", 0.1, [](Run& run) {
    Testee testee(run, Algorithm::Classification, false);
    testee.begin();
    // Difficulties from 0.80 to 1.00 are 21 of the 101 possible values, about 20,800 of 100,000
    // items. A fifth of them makes some 4,200 errors.
    testee.spendErrors(roundHalfEven(testee.countFrom(0.8F) / 5.0));
    run.measure([&] { testee.step(); });
});

} // namespace
} // namespace zeb::bench
