#pragma once

#include "testing/Sequence.h"

namespace zeb {

/// Walks through the items of a run by the test's algorithm. It knows an item by its identifier only.
class Stepper {
public:
    /// Draws the items. An attestation takes them from the band `level`, or from the top one if the scale
    /// has fewer; the other algorithms ignore it.
    Stepper(const Bank& bank, const Regim& regim, const Shkala& scale, int level, Random& random);

    /// Whether the last draw is worth running: it takes three items.
    bool hasEnoughItems() const;

    /// Moves on to the item that is to be presented. False when the run is over.
    bool NextTZ();

    const SequenceRow& current() const { return m_list.at(TestingRow); }

    void countPresentation() { ++m_list.at(TestingRow).presentations; }

    /// The current item leaves the run without a verdict.
    void drop() { m_list.at(TestingRow).done = true; }

    /// The verdict on the current item. A skipped one comes back after all the items behind it.
    void record(Verdict verdict);

    const TestingList& list() const { return m_list; }

    /// The band that an adaptive run has come to, from 0.
    int CurrentLevel() const { return m_level; }

    /// The items of the last draw: all of them, unless a classification has stepped down.
    int TestingTZCount() const { return m_drawn; }
    int TestingAnswerCount() const { return m_answered; }

private:
    void draw();
    bool classificationGoesOn();
    bool stepDown();
    std::optional<int> nextOpenRow() const;

    Algorithm m_algorithm;
    ItemPool m_pool;
    std::vector<LevelBand> LevelBands;
    Random& m_random;

    TestingList m_list;
    int TestingRow = -1;
    int m_level;
    int m_drawn = 0;
    int m_correct = 0;   ///< among the items of the last draw
    int ErrorBudget = 0; ///< the wrong answers that a classification still allows in this band
    int m_answered = 0;
};

} // namespace zeb
