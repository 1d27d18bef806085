#pragma once

#include "base/Random.h"

#include <QStringList>

namespace zeb::test {

/// The commands of the main window from which a tour can begin.
const QStringList& tourCommands();

/// Opens a file in the constructor and gives these commands, as a user who is put off by no message. In each
/// window that comes he chooses rows at random and presses those of its usual buttons that are enabled.
/// `receiver` answers the file dialog of the transfer. Returns the names of the windows that he has seen.
QStringList tourWindows(const QString& path, const QString& receiver, const QStringList& commands,
                        Random& random);

} // namespace zeb::test
