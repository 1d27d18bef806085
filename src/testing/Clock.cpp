/*
 * Reads steady time for measuring and local time for display, and formats both as text.
 */
#include "testing/Clock.h"

namespace zeb {

Duration Clock::now() const
{
    return std::chrono::floor<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

QDateTime Clock::localTime() const
{
    return QDateTime::currentDateTime();
}

QString durationText(Duration duration)
{
    const std::chrono::hh_mm_ss parts(duration);
    // Padding only widens, so 3,725,900 ms gives "01:02:05" and a hundred hours keep all three
    // digits.
    const auto padded = [](auto part) { return QString::number(part.count()).rightJustified(2, u'0'); };
    return padded(parts.hours()) + u':' + padded(parts.minutes()) + u':' + padded(parts.seconds());
}

QString timeOfDayText(const QDateTime& moment)
{
    return moment.time().toString("HH:mm:ss");
}

} // namespace zeb
