#pragma once

#include <QString>

namespace zeb {

/// Starts the program, without a shell, after closing the calculator that was started before. It stays open
/// from one run to the next, and ends with our program. Throws when it cannot be started.
void restartCalculator(const QString& path);

} // namespace zeb
