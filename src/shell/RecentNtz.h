#pragma once

#include <QString>

#include <array>

namespace zeb {

/// The paths of the banks opened lately, the latest first; an empty text is an empty slot.
using RecentNtz = std::array<QString, 5>;

/// From the ".inf" file beside the program; empty when there is none.
RecentNtz LoadRecentNtz();

/// A file that cannot be written is skipped: the list is only a convenience.
void saveRecentNtz(const RecentNtz& recent);

/// Puts the path in front, unless it stands there. An older entry for it stays.
void AddRecentNtz(RecentNtz& recent, const QString& path);

/// What the menu shows of a path: its end.
QString recentCaption(const QString& path);

} // namespace zeb
