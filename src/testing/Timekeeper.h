#pragma once

#include "testing/Clock.h"
#include "testing/Conditions.h"

namespace zeb {

/// The time limits of a run or of an item's trial, counted from the moment it is made.
class Timekeeper {
public:
    Timekeeper(const Clock& clock, const Conditions& conditions);

    /// An item has been presented, whose own limit is so many minutes.
    void startItem(float minutes);

    /// A verdict has been shown. It stays for half a minute at most.
    void startVerdict();

    bool testIsOver() const { return m_mode == TimeMode::WholeTest && hasCome(m_end); }
    bool itemIsOver() const { return m_mode == TimeMode::EachItem && hasCome(m_end); }
    bool verdictIsOver() const { return hasCome(m_verdictEnd); }

    /// For the window's clock: the time left where there is a limit, else the time spent.
    QString reading() const;

private:
    bool hasCome(std::optional<Duration> moment) const { return moment && *moment <= m_clock.now(); }

    const Clock& m_clock;
    TimeMode m_mode;
    Duration m_start; ///< of the test; of the item where each has its own limit
    std::optional<Duration> m_end;
    std::optional<Duration> m_verdictEnd;
};

} // namespace zeb
