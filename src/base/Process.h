#pragma once

#include <QStringList>

#include <chrono>

namespace zeb {

/// Runs a program without a shell and waits for it. When the time is up it is ended, with all the programs
/// that it has started, and the result is false. Throws when it cannot be started.
bool runProgram(const QString& program, const QStringList& arguments, std::chrono::milliseconds timeLimit);

} // namespace zeb
