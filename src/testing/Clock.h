#pragma once

#include <QDateTime>

#include <chrono>

namespace zeb {

using Duration = std::chrono::milliseconds;

/// The system's time. A run is given its clock, so that a test can put its own in its place.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since some fixed moment, whatever happens to the date and the time of day. Limits and durations are
    /// measured by this.
    virtual Duration now() const;

    /// Only for what the user reads.
    virtual QDateTime localTime() const;
};

/// "hh:mm:ss", without the fraction of a second. The hours do not start over after a day.
QString durationText(Duration duration);

/// "hh:mm:ss"
QString timeOfDayText(const QDateTime& moment);

} // namespace zeb
