#include "testing/Stepper.h"

#include <algorithm>

namespace zeb {
namespace {

/// A fifth of the items may be answered wrongly.
int errorBudgetOf(int itemCount)
{
    return roundHalfEven(itemCount / 5.0);
}

} // namespace

Stepper::Stepper(const Bank& bank, const Regim& regim, const Shkala& scale, int level, Random& random)
    : m_algorithm(regim.algorithm), m_pool(bank, regim), LevelBands(BuildLevelBands(scale)), m_random(random),
      m_level(static_cast<int>(LevelBands.size()) - 1)
{
    if (m_algorithm == Algorithm::Attestation)
        m_level = std::min(level, m_level);
    draw();
}

bool Stepper::hasEnoughItems() const
{
    return errorBudgetOf(m_drawn) > 0;
}

bool Stepper::NextTZ()
{
    // The threshold of an attestation is half of one item less than it has: 4 of 9, and 5 of 10.
    if (m_algorithm == Algorithm::Attestation && 2 * m_correct >= m_drawn - 1)
        return false;
    if (m_algorithm == Algorithm::Classification && !classificationGoesOn())
        return false;
    const std::optional<int> next = nextOpenRow();
    if (!next)
        return false;
    TestingRow = *next;
    return true;
}

void Stepper::record(Verdict verdict)
{
    SequenceRow& row = m_list.at(TestingRow);
    row.verdict = verdict;
    if (verdict == Verdict::Skipped)
        return;
    row.done = true;
    ++m_answered;
    if (verdict == Verdict::Correct)
        ++m_correct;
    if (verdict == Verdict::Wrong)
        --ErrorBudget;
}

void Stepper::draw()
{
    const size_t before = m_list.size();
    const auto band = isAdaptive(m_algorithm) ? std::optional(LevelBands.at(m_level)) : std::nullopt;
    m_pool.BuildTestSequence(m_list, band, m_random);
    m_drawn = static_cast<int>(m_list.size() - before);
    m_correct = 0;
    ErrorBudget = errorBudgetOf(m_drawn);
}

/// Four fifths correct settle the testee's band; too many errors lead to the easier one. The lowest band is
/// never stepped down to.
bool Stepper::classificationGoesOn()
{
    if (ErrorBudget < 1 && m_level == 1) {
        m_level = 0;
        return false;
    }
    if (5 * m_correct >= 4 * m_drawn)
        return false;
    return ErrorBudget < 1 && m_level > 1 ? stepDown() : true;
}

/// The correct answers of the harder band spare the testee as many items of the easier one, and one more.
/// Returns whether the run goes on.
bool Stepper::stepDown()
{
    const int earned = m_correct;
    for (SequenceRow& row : m_list)
        row.done = true;
    --m_level;
    draw();
    if (!hasEnoughItems() || m_drawn - ErrorBudget <= earned)
        return false;

    std::vector<SequenceRow*> fresh;
    for (SequenceRow& row : m_list) {
        if (!row.done)
            fresh.push_back(&row);
    }
    std::ranges::shuffle(fresh, m_random);
    for (int i = 0; i <= earned; ++i)
        fresh.at(i)->done = true;
    return true;
}

/// Round the list, the current row last.
std::optional<int> Stepper::nextOpenRow() const
{
    const int size = static_cast<int>(m_list.size());
    for (int ahead = 1; ahead <= size; ++ahead) {
        const int row = (TestingRow + ahead) % size;
        if (!m_list[row].done)
            return row;
    }
    return std::nullopt;
}

} // namespace zeb
