/*
 * Turns a limit in minutes into a moment on the clock, which the header's checks compare with the
 * present. No limit leaves that moment empty, and the reading then counts up.
 */
#include "testing/Timekeeper.h"

#include "base/Numbers.h"

#include <cmath>

namespace zeb {
namespace {

constexpr std::chrono::seconds kVerdictTime(30);

/// The fraction of a second is dropped, but not a float's error: 0.7 minutes are 42 seconds, not 41.
std::chrono::seconds wholeSeconds(float minutes)
{
    const double hundredths = roundHalfEven(minutes * 60.0, 2);
    return std::chrono::seconds(roundHalfEven(std::floor(hundredths)));
}

} // namespace

Timekeeper::Timekeeper(const Clock& clock, const Conditions& conditions)
    : m_clock(clock), m_mode(conditions.RegimTimeMode), m_start(clock.now())
{
    if (const int minutes = wholeMinutes(conditions.RegimTimeLimit);
        m_mode == TimeMode::WholeTest && minutes > 0)
        m_end = m_start + std::chrono::minutes(minutes);
}

void Timekeeper::startItem(float minutes)
{
    m_verdictEnd.reset();
    if (m_mode != TimeMode::EachItem)
        return;
    m_start = m_clock.now();
    // Without this, an item with no limit would inherit the end of the one before it.
    m_end.reset();
    if (minutes > 0)
        m_end = m_start + wholeSeconds(minutes);
}

void Timekeeper::startVerdict()
{
    m_verdictEnd = m_clock.now() + kVerdictTime;
}

QString Timekeeper::reading() const
{
    const Duration now = m_clock.now();
    if (!m_end)
        return durationText(now - m_start);
    // Rounding up shows the last 0.2 seconds as one second, so that zero appears only when the
    // limit has come.
    return durationText(std::chrono::ceil<std::chrono::seconds>(std::max(*m_end - now, Duration::zero())));
}

} // namespace zeb
