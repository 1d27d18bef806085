#pragma once

#include "presentation/Protokol.h"
#include "testing/Attempt.h"
#include "testing/Conditions.h"
#include "testing/Rezult.h"
#include "testing/Stepper.h"

#include <functional>

namespace zeb {

/// A test being taken, from the draw of its items to its results. It writes nothing into the bank.
class TestRun {
public:
    /// Draws the items and notes the time of the start. `level` is the band of an attestation.
    TestRun(const Bank& bank, const Regim& regim, const Conditions& conditions, int level, const Clock& clock,
            Random& random);

    const Conditions& conditions() const { return m_conditions; }
    const QString& CurrentTestName() const { return m_regim.TestName; }

    /// False from the start for a test that must not be run, and at the end when a classification found too
    /// few items in the easier band.
    bool hasEnoughItems() const { return m_stepper.hasEnoughItems(); }

    struct Presentation {
        Item item;
        QString caption; ///< for the author: the item's identifier, name and difficulties
    };

    using Loader = std::function<std::optional<Item>(ItemId)>;

    /// The next item, counted as presented; nothing when the run is over. An item that is gone, or that the
    /// loader refuses, leaves the run without a verdict.
    std::optional<Presentation> NextTZ(const Loader& load);

    /// Takes the verdict of a checked attempt at the presented item.
    void record(const Attempt& attempt);

    void SkipTZ() { m_stepper.record(Verdict::Skipped); }

    /// The items left; where the run may end before they do, the items answered.
    int counter() const;

    const ProtokolErrors& errors() const { return m_errors; }

    /// The results, with the present moment as the end.
    RezultTexts results(bool interrupted) const;

private:
    const Bank& m_bank;
    Regim m_regim;
    Conditions m_conditions;
    const Clock& m_clock;
    Stepper m_stepper;
    QDateTime TestingStartTime;
    Duration m_start;
    ProtokolErrors m_errors;
};

} // namespace zeb
